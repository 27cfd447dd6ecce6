#pragma once

#include <condition_variable>
#include <mutex>

namespace orvane::Pellworth {

/// An auto-reset event: a set lets one wait through, and several sets before a wait count once.
class Event {
public:
    void set();
    /// Blocks, without the business lock, until the event is set.
    void wait();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_ = false;
};

}  // namespace orvane::Pellworth
