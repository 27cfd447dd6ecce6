#pragma once

#include <deque>
#include <memory>

#include "sandbox/layer/LayerApplet.h"

namespace sandbox {

/// The layer's lock on the machine: one session deploys at a time, and the others get their turn in order.
class DeploymentLock {
public:
    explicit DeploymentLock(LayerApplet& layer);

    // For the layer's own operations, which run under its lock.

    bool isHeldBy(const NativeSession& session) const { return !claims_.empty() && claims_.front().get() == &session; }
    /// Gives up the session's claim, granted or not. Closing or resetting a session does the same.
    void release(const NativeSession& session);

private:
    void acquire(const std::shared_ptr<NativeSession>& session);
    void grant() const;

    LayerApplet& layer_;
    /// The first one holds the lock.
    std::deque<std::shared_ptr<NativeSession>> claims_;
};

}  // namespace sandbox
