#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace sandbox {

/// Holds things back until a test opens it. From then on everything passes.
class Gate {
public:
    /// Waits until `count` things have been held back. False when patience runs out.
    bool waitUntilReached(size_t count = 1);

    /// Lets all that was held back go on, in order.
    void open();

    /// Blocks the calling thread while the gate is shut.
    void pass();

    /// Keeps `task` for open() to run. False, and nothing kept, when the gate is open already.
    bool defer(std::function<void()> task);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::function<void()>> deferred_;
    size_t arrivals_ = 0;
    bool open_ = false;
};

}  // namespace sandbox
