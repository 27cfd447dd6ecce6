#include "core/commands/load/WorkflowManager.h"

#include "catalog/Notifications.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "panel/PreferenceStore.h"
#include "panel/StatusMessages.h"
#include "sessions/Notifications.h"
#include "ui/Notifications.h"
#include "updates/Notifications.h"
#include "updates/UpdateDescriptions.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"Global Workflow Manager"};

using enum GlobalState;

void continueIn(GlobalState state) {
    globalSession().globalState = state;
    sendNotification(kExecuteWorkflow);
}

void preprocessApplet() {
    loadConfigurationDefaults();
    sendNotification(kPreprocessApplet);
}

void fetchHardwareSummary() {
    if (!globalData().hardwareSummaryXml.empty()) return;
    const std::string& sessionKey = globalSession().sessionData.workflowSession.sessionKey;
    VostrelIL::getInstance().performSessionJob(WqdArgs::job(sessionKey, "fetchHardwareSummary"));
}

void fetchUpdates() {
    if (globalSession().updatesSuppressed) return continueIn(PARSE_ALL_UPDATES_INFORMATION_STATE);
    sendNotification(kFetchAvailableUpdates);
}

void downloadUpdateDescriptions() {
    fetchUpdateDescriptions();
    continueIn(SHOW_ALL_PRODUCTS_INFO_STATE);
}

void showProducts() {
    if (globalSession().isRefreshingUpdates()) {
        sendNotification(kRefreshProductsArrayList, ProductListRefreshFlags{.fullRefresh = false});
    } else {
        sendNotification(kRefreshProductsArrayList, ProductListRefreshFlags{.notifyUpdatesFirst = true});
        if (!moduleManager().isPanelHidden()) {
            sendAppsUpdateStatus();
            sendAutoInstallStatus();
        }
        sendNotification(kAppNotApplicableAnalytics);
        sendMovedAppsAnalytics();
    }
    setPreferencesEnabled(true);
}

void performStateAction(GlobalState state) {
    log.info("Global State Machine: Current state is : %s", stateName(state));
    switch (state) {
        case INITIALIZE_BUSINESS_STATE: return moduleManager().container.disableQuit(/*force=*/false);
        case PREPROCESS_APPLET_STATE: return preprocessApplet();
        case FETCH_HARDWARE_SUMMARY: return fetchHardwareSummary();
        case TRIGGER_VPK_UPDATE_STATE: return sendNotification(kTriggerVPKUpdate);
        case PRE_FETCH_ICONS_STATE: return sendNotification(kPrefetchProductsIcons);
        case READ_GLOBAL_PREF_STATE: return sendNotification(kReadGlobalPref);
        case READ_UPDATES_PREF_STATE: return sendNotification(kReadUpdatesPreference);
        case LOAD_PREFERENCES: return sendNotification(kLoadPreferencesForCurrent);
        case REFRESH_BANNER_STATE: return sendNotification(kRefreshBanner);
        case FETCH_ALL_PRODUCTS_INFORMATION_STATE: return sendNotification(kFetchAvailableProducts);
        case FETCH_ALL_UPDATES_INFORMATION_STATE: return fetchUpdates();
        case PARSE_ALL_UPDATES_INFORMATION_STATE: return sendNotification(kParseAvailableUpdates);
        case PRE_FETCH_USER_CONTEXT: return sendNotification(kPrefetchUserContext);
        case RESOLVE_ALL_PRODUCTS_INSTALL_LANGUAGE_STATE:
            return sendNotification(kResolveAllProductsInList,
                                    ResolveProductsFlags{.force = globalSession().isRefreshingUpdates()});
        case DOWNLOAD_QD_UPDATE_DESCRIPTIONS: return downloadUpdateDescriptions();
        case SHOW_ALL_PRODUCTS_INFO_STATE: return showProducts();
        case ADD_CHANNELS_IN_UPDATER_PREFS: return sendNotification(kPopulateUpdaterPrefs);
        case PROCESS_AUTO_INSTALL_AND_UPDATES: return sendNotification(kPerformAutoUpdatesAndInstalls);
        case PROCESS_DOWNLOAD_REQUESTS_STATE: return sendNotification(kProcessInputDownloadRequest);
        default: return;
    }
}

}  // namespace

WorkflowManager::WorkflowManager() : BaseCommand(kExecuteWorkflowManager) {}

void WorkflowManager::execute(const Notification&) {
    if (globalSession().workflowManagerEnabled) performStateAction(globalSession().globalState);
}

}  // namespace orvane::Pellworth
