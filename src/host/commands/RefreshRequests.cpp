#include "host/commands/RefreshRequests.h"

#include "catalog/Notifications.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/AllSessionsDataProxy.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"BLDataHandlerCommand"};
constexpr Logger fullRefreshLog{"triggerAppsFullRefresh"};
constexpr Logger stateLog{"StateManagerLog"};
constexpr Logger panelLog{"TARNWICK"};

}  // namespace

bool canRefreshLocally() {
    return globalSession().isLoaded() && !globalData().features.isDisabled(FeatureId::AppsLocalRefresh);
}

void refreshInstalledProducts(const MessageDataVo& /*message*/) {
    if (!canRefreshLocally()) return;

    sendNotification(kResolveAllProductsInList, ResolveProductsFlags{.force = true});
    if (!allSessions().areAllSessionsIdle()) deferUntilSessionsEnd(globalData().productListRefreshPending);
    sendNotification(kRefreshProductsArrayList, ProductListRefreshFlags{.fullRefresh = true, .fullAppsRefresh = true});

    stateLog.trace("External event for Local Refresh. Sending Data to UHW if enabled...");
    sendAppStateChangedNotificationDataToUHW();
    sendInstalledAppsDataToLearnPanel();
}

void refreshUpdates(const MessageDataVo& /*message*/) {
    if (!canRefreshLocally()) return;
    if (!allSessions().areAllSessionsIdle()) return deferUntilSessionsEnd(globalData().updatesRefreshPending);
    globalSession().startUpdatesRefresh({.skipUpdateCheck = true});
}

void triggerAppsFullRefresh(const MessageDataVo& message) {
    log.info("Inside DO_FULL_REFRESH");
    const std::optional<RefreshTrigger> trigger = findLaunchSource(message.xmlData);
    if (!trigger) return fullRefreshLog.warn("Input workflow type is not supported!!");

    if (trigger != RefreshTrigger::Periodic) showTab();
    if (!globalSession().isLoaded()) return;
    globalData().setRefreshTrigger(*trigger);
    updateUserProfileTimestamps(/*fetchFeatureData=*/false);
}

void handleMenuItemClicked(const MessageDataVo& message) {
    if (XMLParser::fromString(message.xmlData).text("//context") != "AppsRefresh") return;

    panelLog.info("Refresh Apps Menu Item Clicked.");
    showTab();
    if (!globalData().explicitProfileRefreshPending) requestExplicitProfileRefresh(RefreshTrigger::Manual);
}

}  // namespace orvane::Pellworth
