#include "sessions/AllSessionsDataProxy.h"

#include "framework/FacadeWrapper.h"
#include "sessions/ProductsSessionProxy.h"
#include "updates/AllUpdateSessionsProxy.h"

namespace orvane::Pellworth {

bool AllSessionsDataProxy::isAnySessionBusy() const {
    return productSessions().isAnySessionRunning() || updateSessions().isAnyUpdateSessionBusy() ||
           updatingAllCurrentVersions || updatingAllPreviousVersions || updatingAllQDPatches;
}

bool AllSessionsDataProxy::areAllSessionsIdle() const {
    return productSessions().areAllSessionsIdle() && updateSessions().areAllUpdateSessionsIdle();
}

AllSessionsDataProxy& allSessions() {
    return FacadeWrapper::getInstance().proxy<AllSessionsDataProxy>();
}

}  // namespace orvane::Pellworth
