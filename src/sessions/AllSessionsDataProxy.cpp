#include "sessions/AllSessionsDataProxy.h"

#include <algorithm>

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "framework/FacadeWrapper.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/UpdateAllRequest.h"

namespace orvane::Pellworth {

bool AllSessionsDataProxy::isAnySessionBusy() const {
    return productSessions().isAnySessionRunning() || updateSessions().isAnyUpdateSessionBusy() ||
           !updateAllRuns_.empty();
}

bool AllSessionsDataProxy::areAllSessionsIdle() const {
    return productSessions().areAllSessionsIdle() && updateSessions().areAllUpdateSessionsIdle();
}

bool AllSessionsDataProxy::hasSession(const ProductSessionData& product) const {
    return productSessions().getSessionByProductKey(product.key) ||
           updateSessions().getSessionByProductKey(product.key);
}

std::shared_ptr<UpdateAllRequest> AllSessionsDataProxy::beginUpdateAll(UpdateAllKind kind) {
    auto request = std::make_shared<UpdateAllRequest>();
    request->kind = kind;
    return updateAllRuns_.emplace_back(std::move(request));
}

void AllSessionsDataProxy::endUpdateAll(UpdateAllRequest& request) {
    const auto run = request.shared_from_this();
    std::erase(updateAllRuns_, run);
    std::erase(globalData().conflictCheckRequests, run->context.pendingAnalyticsEvent);
    conflictingProcessSessions().endCheck(run->context);
}

void AllSessionsDataProxy::endUpdateAllRuns() {
    while (!updateAllRuns_.empty()) endUpdateAll(*updateAllRuns_.back());
}

bool AllSessionsDataProxy::isRunning(const UpdateAllRequest& request) const {
    return std::ranges::any_of(updateAllRuns_, [&](const auto& run) { return run.get() == &request; });
}

bool AllSessionsDataProxy::isUpdatingAll(UpdateAllKind kind) const {
    return std::ranges::count(updateAllRuns_, kind, &UpdateAllRequest::kind) > 0;
}

AllSessionsDataProxy& allSessions() {
    return FacadeWrapper::getInstance().proxy<AllSessionsDataProxy>();
}

}  // namespace orvane::Pellworth
