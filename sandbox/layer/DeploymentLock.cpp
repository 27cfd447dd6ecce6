#include "sandbox/layer/DeploymentLock.h"

#include <algorithm>

namespace sandbox {

DeploymentLock::DeploymentLock(LayerApplet& layer) : layer_(layer) {
    layer.onJob("acquireDeployementLock", [this](const LayerRequest& request) {
        acquire(request.session);
        return success();
    });
    layer.onJob("releaseCurrentDeploymentLock", [this](const LayerRequest& request) {
        release(*request.session);
        return success();
    });
    layer.onSessionEnd([this](const NativeSession& session) { release(session); });
}

void DeploymentLock::acquire(const std::shared_ptr<NativeSession>& session) {
    if (std::ranges::count(claims_, session) == 0) claims_.push_back(session);
    if (isHeldBy(*session)) grant();
}

void DeploymentLock::release(const NativeSession& session) {
    const bool wasHolder = isHeldBy(session);
    std::erase_if(claims_, [&](const auto& claim) { return claim.get() == &session; });
    if (wasHolder && !claims_.empty()) grant();
}

void DeploymentLock::grant() const {
    layer_.post("DeploymentLockUpdate", claims_.front()->output().add("result", "success"));
}

}  // namespace sandbox
