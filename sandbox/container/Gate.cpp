#include "sandbox/container/Gate.h"

#include "sandbox/container/Transcript.h"

namespace sandbox {

bool Gate::waitUntilReached(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return arrivals_ >= count; });
}

void Gate::open() {
    const std::scoped_lock lock(mutex_);
    for (const auto& task : deferred_) task();
    deferred_.clear();
    open_ = true;
    changed_.notify_all();
}

void Gate::pass() {
    std::unique_lock lock(mutex_);
    ++arrivals_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
}

bool Gate::defer(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    if (open_) return false;
    deferred_.push_back(std::move(task));
    ++arrivals_;
    changed_.notify_all();
    return true;
}

}  // namespace sandbox
