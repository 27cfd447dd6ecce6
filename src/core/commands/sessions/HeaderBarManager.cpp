#include "core/commands/sessions/HeaderBarManager.h"

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"HeaderBarManager"};

enum class Handler { Select, Remove };

void selectForHeaderBar(const ProductSessionData& product) {
    log.trace("SELECTED_FOR_HEADER_BAR command received.");
    globalSession().sessionData.headerBarProductKey = product.key;
}

void removeFromHeaderBarQueue(ProductSessionData& product) {
    log.trace("REMOVE_FROM_HEADER_BAR_QUEUE command received.");
    if (!product.queuedForHeaderBar) return;
    product.queuedForHeaderBar = false;
    sendNotification(kRemoveJobFromSessionQueue, SessionQueueJob::forHeaderBar(product));
}

}  // namespace

HeaderBarManager::HeaderBarManager()
    : BaseCommand({{kSelectedForHeaderBar, Handler::Select}, {kRemoveFromHeaderBarQueue, Handler::Remove}}) {}

void HeaderBarManager::execute(const Notification& notification) {
    auto& product = notification.body<ProductSessionData>();
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Select: return selectForHeaderBar(product);
        case Handler::Remove: return removeFromHeaderBarQueue(product);
    }
}

}  // namespace orvane::Pellworth
