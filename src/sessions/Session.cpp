/*
 * Moves a session's product into and out of the wait for the header bar, with the waiting flag
 * kept on the product.
 */
#include "sessions/Session.h"

#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "core/Notifications.h"

namespace orvane::Pellworth {

Session::Session(std::shared_ptr<ProductSessionData> product, SessionRequest::Kind kind)
    : productData(std::move(product)), nativeSession{.kind = kind} {}

SessionQueueJob Session::headerBarJob() const {
    return SessionQueueJob::forHeaderBar(*productData);
}

void Session::joinHeaderBarQueue() const {
    // The flag is set before sending, so a nested call files no second job.
    if (!std::exchange(productData->queuedForHeaderBar, true)) sendNotification(kAddJobInSessionQueue, headerBarJob());
}

void Session::leaveHeaderBarQueue() const {
    sendNotification(kRemoveFromHeaderBarQueue, *productData);
}

}  // namespace orvane::Pellworth
