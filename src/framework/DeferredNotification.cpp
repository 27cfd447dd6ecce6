#include "framework/DeferredNotification.h"

#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"DeferredNotification"};

}  // namespace

bool DeferredNotification::send() const {
    if (name_.empty()) return false;

    const auto keepAlive = subject_.lock();
    if (hasSubject_ && keepAlive.use_count() == 0) {
        log.info("Not sending %s: its subject has gone", name_);
        return false;
    }
    const std::function<void()> copy = send_;
    copy();
    return true;
}

}  // namespace orvane::Pellworth
