#include "updates/AllUpdateSessionsProxy.h"

#include "catalog/product/ProductSessionData.h"
#include "framework/FacadeWrapper.h"
#include "updates/SingleUpdateSession.h"

namespace orvane::Pellworth {

bool AllUpdateSessionsProxy::isAnyUpdateSessionBusy() const {
    return anySession([](const SingleUpdateSession& session) {
        return session.productData->isBusy && session.runFlag == UpdateRunFlag::Running;
    });
}

bool AllUpdateSessionsProxy::areAllUpdateSessionsIdle() const {
    return !anySession([](const SingleUpdateSession& session) { return session.productData->isBusy; });
}

AllUpdateSessionsProxy& updateSessions() {
    return FacadeWrapper::getInstance().proxy<AllUpdateSessionsProxy>();
}

}  // namespace orvane::Pellworth
