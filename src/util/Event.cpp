#include "util/Event.h"

#include "util/BusinessLock.h"

namespace orvane::Pellworth {

void Event::set() {
    const std::lock_guard lock(mutex_);
    signalled_ = true;
    changed_.notify_one();
}

void Event::wait() {
    const BusinessLock::Release released;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
}

}  // namespace orvane::Pellworth
