#pragma once

#include <functional>
#include <thread>

namespace orvane::Pellworth {

/// A thread that never outlives its object. The owner tells the routine to end before it lets go.
class WorkerThread {
public:
    ~WorkerThread() { join(); }

    /// False when there is no routine, an earlier thread has not been joined, or none can be created.
    bool start(std::function<void()> routine);
    /// Waits for the routine to return, without the business lock. Does nothing when no thread was started.
    void join();

private:
    std::thread thread_;
};

}  // namespace orvane::Pellworth
