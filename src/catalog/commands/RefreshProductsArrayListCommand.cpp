#include "catalog/commands/RefreshProductsArrayListCommand.h"

#include "catalog/Notifications.h"
#include "catalog/list/Banners.h"
#include "catalog/list/ProductsInfoDocument.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "panel/PreferenceStore.h"
#include "ui/Notifications.h"
#include "util/BusinessLock.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ShowProdArray"};

/// The updates in a list that the user is looking at count as seen; any others earn the badge.
void settleUnseenUpdates() {
    ProdPreferences& preferences = globalSession().prodPreferences;
    if (moduleManager().panelVisible && preferences.markAllUpdatesSeen()) savePreference();
    if (preferences.hasUnseenUpdate()) moduleManager().container.setBadge();
}

void ShowProdArray(ProductListRefreshFlags flags) {
    if (flags.notifyUpdatesFirst) {
        sendNotification(kSendNewVersionUpdates);
        sendNotification(kSendAvailableUpdates);
    }

    const ProductSections sections = globalSession().products->groupProductsIntoSections();
    if (sections.empty()) return;
    XMLNodePtr list = buildProductsInfoDocument(sections, flags);
    settleUnseenUpdates();

    if (Logger::hostLogger() != nullptr) log.debug("The ui xml is %s", list.getXMLStringOfNode());
    VostrelBLManager& manager = moduleManager();
    manager.sendPropertyChange("vostrelListChanged", std::move(list), {.notifyHomePanel = manager.homePanelConnected});
    if (globalSession().isLoaded()) pause(Milliseconds{400});
}

void sendDynamicBanner() {
    const XMLNodePtr bannerInfo = XMLNodePtr::createNodeWithNameAndValue("bannerInfo");
    writeDynamicBanner(bannerInfo);
    moduleManager().sendToUI("updateBanner", bannerInfo);
}

}  // namespace

RefreshProductsArrayListCommand::RefreshProductsArrayListCommand()
    : BaseCommand({{kRefreshProductsArrayList, Handler::List}, {kRefreshBanner, Handler::Banner}}) {}

void RefreshProductsArrayListCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::List: return ShowProdArray(notification.bodyOrDefault<ProductListRefreshFlags>());
        case Handler::Banner: return sendDynamicBanner();
    }
}

}  // namespace orvane::Pellworth
