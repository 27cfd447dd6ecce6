#include "host/commands/BLDataHandlerCommand.h"

#include <algorithm>

#include "catalog/Notifications.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "home/HomePanelStatus.h"
#include "home/Notifications.h"
#include "host/Notifications.h"
#include "host/VostrelBLManager.h"
#include "host/commands/AppControl.h"
#include "host/commands/PreferenceMessages.h"
#include "host/commands/RefreshRequests.h"
#include "host/commands/ServerTriggers.h"
#include "host/commands/SessionOutput.h"
#include "install/Notifications.h"
#include "panel/PreferenceStore.h"
#include "sessions/Notifications.h"
#include "ui/Notifications.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"BLDataHandlerCommand"};

void ignore(const MessageDataVo& /*message*/) {}

template <const NotificationName<MessageDataVo>& name>
void relay(const MessageDataVo& message) {
    sendNotification(name, message);
}

// The container.

void processCommandLine(const MessageDataVo& message) {
    sendNotification(kHandleRelaunchWorkflow, message);
    if (!globalSession().isLoaded()) moduleManager().container.disableQuit(/*force=*/false);
}

void freezePanel(const MessageDataVo& /*message*/) {
    globalData().isFrozen = true;
}

void unFreezePanel(const MessageDataVo& /*message*/) {
    globalData().isFrozen = false;
    sendNotification(kProcessInputDownloadRequest);
}

void retryAfterOutage(const MessageDataVo& /*message*/) {
    sendNotification(kRetryAutoRecoverableSessions);
}

void handleTrayClick(const MessageDataVo& message) {
    const XMLParser click = XMLParser::fromString(message.xmlData);
    const std::string type = click.text("//NotificationData/type");
    const std::string subType = click.text("//NotificationData/subType");
    log.trace("//NotificationData/type: %s, //NotificationData/subType: %s", type, subType);

    if (type == "APPS_NOTIFICATIONS" &&
        (subType == "UPDATES_AVAILABLE_NOTIFICATIONS" || subType == "NEWAPP_AVAILABLE_NOTIFICATIONS")) {
        moduleManager().sendToUI("toggleAppsFilter",
                                 XMLParser::withRoot("toggleAppsFilter").getRootNode().add("filterState", true));
    }
}

// The user.

void handleSignIn(const MessageDataVo& message) {
    sendNotification(kUserSignin, message);
    globalData().isSignedIn = true;
    globalData().showFilterVersionSent = false;
    globalData().resetPending = false;
    sendNotification(kTriggerAppsRefresh);
}

void handleSignedOut(const MessageDataVo& /*message*/) {
    moduleManager().panelVisible = false;
    sendNotification(kResetAllData);
    globalSession().resetWorkflowState();
}

void readFeatureFlags(const MessageDataVo& message) {
    globalData().features.parse(message.xmlData);
    log.info("setting banner flags after parsing YBN data");
}

void answerPendingPopup(const MessageDataVo& message) {
    globalSession().answerPendingPopup(message.messageName);
}

// The user interface.

void handleTabSwitch(const MessageDataVo& message) {
    VostrelBLManager& manager = moduleManager();
    const std::string visible = XMLParser::fromString(message.xmlData).text("//isvisible");
    manager.panelVisible = visible.empty() || StringUtils::stringToInt64(visible) != 0;
    if (!manager.panelVisible) return;

    manager.container.clearBadge();
    if (globalSession().prodPreferences.markAllUpdatesSeen()) savePreference();
    manager.container.clearPinError();
    if (canRefreshLocally() && !globalData().shuttingDown) sendNotification(kRefreshProductsArrayList);
}

void handleUIInitComplete(const MessageDataVo& /*message*/) {
    moduleManager().onUIInitComplete();
}

void refreshUI(const MessageDataVo& /*message*/) {
    sendNotification(kRefreshBanner);
    sendNotification(kRefreshProductsArrayList);
}

void handleUIGone(const MessageDataVo& /*message*/) {
    sendNotification(kSessionsCancelInitiate);
    sendNotification(kFlushPopupQueue);
}

// The set-up process and the home panel.

void relaySetupMessage(const MessageDataVo& message) {
    sendNotification(kQDSetupMsgHandler, message.xmlData);
}

void connectHomePanel(const MessageDataVo& /*message*/) {
    log.info("Received qmHomeConnected!! Mavik is connected to QMHome...");
    moduleManager().homePanelConnected = true;
    const XMLNodePtr request = XMLParser::withRoot("data").getRootNode().add("command", kListingCommand);
    sendNotification(kQMHomeAction, MessageDataVo{.xmlData = request.getXMLStringOfNode()});
}

void disconnectHomePanel(const MessageDataVo& /*message*/) {
    log.info("Received qmHomeDisConnected!! Mavik is disconnected with QMHome...");
    moduleManager().homePanelConnected = false;
    sendNotification(kQMHomeQuit, MessageDataVo{});
}

struct MessageRoute {
    std::string_view name;
    void (*handler)(const MessageDataVo&);
};

/// Every other message counts as output of a native session.
constexpr MessageRoute kRoutes[]{
    {"ProcessCommandLine", processCommandLine},
    {"freezePanel", freezePanel},
    {"unFreezePanel", unFreezePanel},
    {"NetworkIsOnline", retryAfterOutage},
    {"zelm.onOSTrayClicked", handleTrayClick},
    // The notifications' names are crossed, and their command expects that.
    {"proxyCredentialsUpdated", relay<kProxyPopUpCancelSignal>},
    {"proxyInputCancelled", relay<kProxyCredentialContinueClicked>},

    {"SignInComplete", handleSignIn},
    {"SignedOut", handleSignedOut},
    {"UserContextData", readFeatureFlags},
    {"piiContinueClicked", answerPendingPopup},

    {"Init", ignore},
    {"InitComplete", handleUIInitComplete},
    {"UserAction", relay<kHandleSessionRelatedUIEvents>},
    {"TabSwitchNotification", handleTabSwitch},
    {"RefreshUI", refreshUI},
    {"OnUIQuit", handleUIGone},
    {"OnRenderProcessTerminated", handleUIGone},
    {"HandlePrefMessagesFromUI", HandlePrefMessagesFromUI},

    {"PeriodicRefresh", ignore},
    {"DoFullRefresh", triggerAppsFullRefresh},
    {"Start24HrWorkflow", triggerAppsFullRefresh},
    {"ContainerMenuItemClicked", handleMenuItemClicked},
    {"zelm.localapps.panel.refresh.deployment", refreshInstalledProducts},
    {"zelm.localapps.panel.refresh.updates", refreshUpdates},
    {"zelm.apps.BL.handleAppsNotification", handleTriggerNotification},
    {"zelm.apps.BL.checkAndTriggerAppsNotification", handleTriggerNotification},

    {"zelm.apps.checkForAppUpdate", handleAppControlCommand},
    {"zelm.apps.checkForAppNewVersion", handleAppControlCommand},
    {"zelm.apps.checkAppInstallStatus", handleAppControlCommand},
    {"zelm.apps.installApp", handleAppControlCommand},
    {"zelm.apps.updateApp", handleAppControlCommand},

    {"SelfUpdate", handleSelfUpdateResult},
    {"ResponseForConflictingProcess", handleConflictingProcessResponse},
    {"ResponseForFetchingHardwareSummary", handleHardwareSummary},
    {"QDSetupMessage", relaySetupMessage},

    {"qmHomeConnected", connectHomePanel},
    {"qmHomeDisconnected", disconnectHomePanel},
    {"performAppAction", relay<kQMHomeAction>},
    {"confirmAppAction", relay<kQMHomePopupResponse>},
};

}  // namespace

BLDataHandlerCommand::BLDataHandlerCommand() : BaseCommand(kBLDataHandler) {}

void BLDataHandlerCommand::execute(const Notification& notification) {
    const auto& message = notification.body<MessageDataVo>();
    log.trace("Message received - %s", message.messageName);

    const auto* const route = std::ranges::find(kRoutes, message.messageName, &MessageRoute::name);
    if (route == std::end(kRoutes)) return routeSessionOutput(message);
    route->handler(message);
}

}  // namespace orvane::Pellworth
