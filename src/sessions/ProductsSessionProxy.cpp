#include "sessions/ProductsSessionProxy.h"

#include "catalog/product/ProductSessionData.h"
#include "framework/FacadeWrapper.h"
#include "sessions/SingleProductSession.h"

namespace orvane::Pellworth {

bool ProductsSessionProxy::isAnySessionRunning() const {
    return anySession([](const SingleProductSession& session) {
        return session.productData->isBusy && session.runStatus == RunStatus::Running;
    });
}

bool ProductsSessionProxy::areAllSessionsIdle() const {
    return !anySession([](const SingleProductSession& session) {
        return session.productData->isBusy || session.isRemovingOlderVersion();
    });
}

std::vector<std::string> ProductsSessionProxy::getActiveProductCodes() const {
    std::vector<std::string> keys;
    for (const auto& [sessionKey, session] : sessionsByKey()) {
        if (session->continuationMode != ContinuationMode::StopRequested) keys.push_back(session->productData->key);
    }
    return keys;
}

ProductsSessionProxy& productSessions() {
    return FacadeWrapper::getInstance().proxy<ProductsSessionProxy>();
}

}  // namespace orvane::Pellworth
