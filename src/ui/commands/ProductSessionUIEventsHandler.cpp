#include "ui/commands/ProductSessionUIEventsHandler.h"

#include <algorithm>
#include <utility>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/MessageDataVo.h"
#include "host/ErrorDialog.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "panel/PreferenceStore.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/events/BannerActions.h"
#include "ui/events/ProductClicks.h"
#include "ui/events/UserAction.h"
#include "ui/events/WebLinks.h"
#include "ui/preferences/PreferenceLoading.h"
#include "updates/Notifications.h"
#include "util/BusinessLock.h"
#include "util/Log.h"
#include "util/ProcessUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionUIEventsHandler"};

constexpr Milliseconds kPauseBeforeRelaunchDialog{200};

ProductPtr productOf(const UserAction& action) {
    return catalogProducts().getHiddenProduct(action.context());
}

// The view.

void switchSubTab(const UserAction& action) {
    const std::string tab = action.argument("tabID");
    if (tab == "All" || tab == "Installed") globalData().selectedTabId = tab;
}

void selectCategory(const UserAction& action) {
    const std::string category = action.argument("category");
    const std::string previous = std::exchange(loadedGlobalPreferences().lastVisitedCategory, category);
    savePreferencesOrRaiseError();
    sendAnalytics({.eventCode = "ZELM_TARNWICK_FILTER",
                   .filter = (previous.empty() ? "All Apps" : previous) + " , " + category,
                   .filterOrigin = action.argument("isViaWithinPanel") == "true" ? "WithinPanel" : "Filter"});
}

void saveUIPreferences(const UserAction& action) {
    loadedGlobalPreferences().UIPreferences = action.argument("UIPreferences");
    savePreference();
}

void relayAnalytics(const UserAction& action) {
    AnalyticsEventVo event{.eventCode = action.argument("eventCode"),
                           .eventSubCode = action.argument("eventSubCode"),
                           .productData = productOf(action),
                           .params = action.arguments().child("eventParams").getMapFromNode()};
    if (!event.eventCode.empty()) sendAnalytics(std::move(event));
}

// Rows.

void relayPopupAnswer(const UserAction& action) {
    sendNotification(kReceivePopupEventFromUI, action.toMessage(kReceivePopupEventFromUI.text));
}

/// The container reports the buttons of its error dialog like those of a row.
void handleRowEvent(const UserAction& action) {
    if (globalSession().sessionData.pendingPopups.contains(action.context())) relayPopupAnswer(action);
    if (action.isClick()) handleRowClick(action);
}

void manageApp(const UserAction& action) {
    if (action.isClick() && action.argument("componentMode") == "Uninstall") handleUninstallClickAction(action);
}

void followRowLink(const UserAction& action) {
    if (action.argument("componentMode") == "moreInfoLink") return handleInfoLinkClick(action.context());
    if (action.argument("clickMode") == "open") sendProductLinkClickAnalytics("WhatsNew_InApp", productOf(action));
}

void explainUnavailable(const UserAction& action) {
    if (action.argument("componentMode") != "whyUnavailable") return;
    const ProductPtr product = productOf(action);
    if (!product) return log.debug("Received NULL prod session while handling why unavailable");
    sendNotification(kShowAppNotApplicablePopup, *product);
}

void explainError(const UserAction& action) {
    if (const ProductPtr product = productOf(action)) showProductErrorDialog(*product);
}

// Errors of the whole panel, and a load that takes long.

void handleGlobalErrorButton(const UserAction& action) {
    if (action.argument("isRecoverable") == "true") return sendNotification(kGlobalErrorRetryHandler);
    ProcessUtils::openURLInBrowser(moduleManager().stringTable["Common/vpkDownloadLink"]);
}

void openCustomerSupport(const UserAction& /*action*/) {
    ProcessUtils::openURLInBrowser(moduleManager().stringTable["Common/goSupportLink"]);
}

void sendDelayLoadingAnalytics(const char* step) {
    sendAnalytics({.eventCode = "ZELM_APPS_DELAY_LOADING", .eventSubCode = step});
}

void reportDelay(const UserAction& /*action*/) {
    sendDelayLoadingAnalytics("ZELM_APPS_DELAY_MSG_DISPLAYED");
}

void openDelayHelp(const UserAction& /*action*/) {
    sendDelayLoadingAnalytics("ZELM_APPS_DELAY_GET_HELP");
    openUrlWithSignIn(moduleManager().getLocalizedString(
        "$$$/ZELM/Tarnwick/Common/loadTimeDelayHelpURL=https://www.orvane.example/support/slow-loading"));
}

void offerRelaunch(const UserAction& /*action*/) {
    sendDelayLoadingAnalytics("ZELM_APPS_DELAY_RELAUNCH");
    moduleManager().container.enableSignOut();
    pause(kPauseBeforeRelaunchDialog);
    if (canProcessUIEvents()) moduleManager().uiContainer.showReLaunchDialog();
}

// What other commands handle.

template <const NotificationName<>& name>
void signal(const UserAction& /*action*/) {
    sendNotification(name);
}

void savePanelPreferences(const UserAction& action) {
    sendNotification(kPrefSave, action.toMessage());
}

void ignoreUpdate(const UserAction& action) {
    sendNotification(kUpdateIgnore, action.toMessage());
    log.debug("update ignore event has come from home panel");
}

void ignoreNewVersion(const UserAction& action) {
    sendNotification(kNewappUpdateIgnore, action.toMessage());
    log.debug("New App update ignore event has come from home panel");
}

struct Property {
    std::string_view id;
    void (*handler)(const UserAction&);
};

/// Every other property, "userActionProperty" among them, is an event of a row.
constexpr Property kProperties[]{
    {"SwitchSubTab", switchSubTab},
    {"categoryListClicked", selectCategory},
    {"SaveUIPreferences", saveUIPreferences},
    {"userActionUpdatePref", savePanelPreferences},
    {"SendAnalytics", relayAnalytics},

    {"userActionManageApp", manageApp},
    {"userActionSymbolicLinkClick", followRowLink},
    {"userActionInfoLink", handleInfoLinkAction},
    {"userActionWhyUnavailable", explainUnavailable},
    {"learnMoreLinkClick", explainError},
    {"launchServiceClicked", launchService},
    {"userActionAppsPopup", relayPopupAnswer},
    {"userActionIgnoreUpdate", ignoreUpdate},
    {"userActionIgnoreNewAppUpdate", ignoreNewVersion},

    {"updateAllCurrentVersionClicked", updateAllCurrentVersions},
    {"updateAllPreviousVersionClicked", signal<kHandleUpdateAllPreviousVersions>},
    {"updateAllQDPatchProducts", signal<kHandleUpdateAllQDPatchUpdates>},

    {"QM2015_1_BannerClicked", openReleaseBannerLink},
    {"QM2015_1_BannerCancelClicked", dismissReleaseBanner},
    {"currentVersionUnApplicableBannerClicked", openUnsupportedSystemLink},
    {"currentVersionUnApplicableBannerCancelClicked", dismissUnsupportedSystemBanner},
    {"updateAllCurrentVersionButtonClicked", updateAllCurrentVersions},
    {"updateAllCurrentVersionLearnMoreClicked", openUpdateAllLink},
    {"mobileAppsLinkClicked", openMobileAppsLink},
    {"varnelPanelSearchTriggered", sendVarnelSearchMessage},
    {"DynamicBannerMessage", HandleMessagesFromUI},

    {"vostrelErrorGlobalUserAction", handleGlobalErrorButton},
    {"userActionCustomerSupportLinkClick", openCustomerSupport},
    {"appsDelayMessageShown", reportDelay},
    {"appsDelayGetHelp", openDelayHelp},
    {"appsDelayRelaunch", offerRelaunch},
};

}  // namespace

ProductSessionUIEventsHandler::ProductSessionUIEventsHandler() : BaseCommand(kHandleSessionRelatedUIEvents) {}

void ProductSessionUIEventsHandler::execute(const Notification& notification) {
    const UserAction action(notification.body<MessageDataVo>().xmlData);
    if (moduleManager().isPanelHidden()) return log.warn("Ignoring input request as panel UI seems to be hidden!");
    if (globalData().isFrozen) {
        log.warn("This should not happen that Container said us to freeze and still we got ui events");
    }

    const auto* const property = std::ranges::find(kProperties, action.propertyID(), &Property::id);
    if (property == std::end(kProperties)) return handleRowEvent(action);
    property->handler(action);
}

}  // namespace orvane::Pellworth
