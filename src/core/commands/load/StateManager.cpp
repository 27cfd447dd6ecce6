#include "core/commands/load/StateManager.h"

#include <optional>

#include "catalog/Notifications.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/commands/load/RefreshAnalytics.h"
#include "host/VostrelBLManager.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "ui/Notifications.h"
#include "util/BusinessLock.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"Global State Manager"};

constexpr Milliseconds kPauseBeforeLoaded{1000};

using enum GlobalState;

enum class Handler {
    Execute,
    SelfUpdateChecked,
    IconsPrefetched,
    ProductsFetched,
    ProductsParsed,
    UpdatesFetched,
    UserContextPrefetched,
    Ignored,
};

/// The state that this run goes on with; none ends the run.
using Next = std::optional<GlobalState>;
constexpr Next kEnd;

bool isUpdatesRefresh() {
    return globalSession().isRefreshingUpdates();
}
bool isProductInstallMode() {
    return commandLine().launchMode() == LaunchMode::JuvProductInstall;
}
bool isProductInstallLoad() {
    return isProductInstallMode() && !isUpdatesRefresh();
}

/// Has the current state's work done. False when that work has taken the walk elsewhere, by an answer that came at
/// once or by an error that ended a refresh: the caller's run is then over.
bool act() {
    const GlobalState state = globalSession().globalState;
    sendNotification(kExecuteWorkflowManager);
    return globalSession().globalState == state;
}

/// As act(), and also false when an error has stopped the walk.
bool actUnlessStopped() {
    return act() && globalSession().continueWorkflow;
}

/// Starts work whose event will continue the walk.
Next actAndWait() {
    act();
    return kEnd;
}

Next actAndWaitIn(GlobalState state) {
    globalSession().globalState = state;
    return actAndWait();
}

/// Goes on in a run of its own.
Next reenter(GlobalState state) {
    globalSession().globalState = state;
    sendNotification(kExecuteWorkflow);
    return kEnd;
}

Next fetchHardwareSummary() {
    if (globalData().features.isDisabled(FeatureName::kCheckHardwareRequirements)) {
        log.info("FETCH_HARDWARE_SUMMARY: Skipping since feature flag s disabled...");
        return PRE_FETCH_ICONS_STATE;
    }
    log.trace("Fetching Hardware Summary...");
    return act() ? PRE_FETCH_ICONS_STATE : kEnd;
}

Next prefetchIcons() {
    GlobalDataProxy& data = globalData();
    if (isProductInstallLoad()) {
        sendNotification(kIconsPrefetched);
    } else if (data.hasIconsPrefetched) {
        log.trace("Icons have been prefetched: directly enter into prefetched state");
        sendNotification(kIconsPrefetched);
    } else if (data.isFetchingIcons) {
        log.info("PRE_FETCH_ICONS_STATE: icon Prefetching is in progress so breaking");
    } else {
        data.isFetchingIcons = true;
        log.trace("fetching icons file");
        act();
    }
    return kEnd;
}

Next readGlobalPreferences() {
    log.trace("Reading global pref");
    moduleManager().container.disableSignOut();
    if (!actUnlessStopped()) return kEnd;
    return commandLine().launchMode() == LaunchMode::ZylUpdater ? reenter(LOAD_PREFERENCES) : READ_UPDATES_PREF_STATE;
}

Next readUpdaterPreferences() {
    log.trace("Reading updater pref");
    if (canInstallWithCurrentRights()) return act() ? LOAD_PREFERENCES : kEnd;

    log.error("User can't attain administrative privileges with UAC off, can't load Tarnwick!");
    const XMLParser error = XMLParser::withRoot("output");
    error.getRootNode().add("errorType", "AdminPrivilegeFailed");
    sendNotification(kGlobalErrorHandler, error.getXMLString());
    return kEnd;
}

Next fetchProducts() {
    log.trace("fetching products info");
    if (act()) globalSession().globalState = FETCHING_ALL_PRODUCTS_INFORMATION_STATE;
    return kEnd;
}

Next parseUpdates() {
    log.trace("parsing updates info");
    if (!actUnlessStopped()) return kEnd;
    return isUpdatesRefresh() ? reenter(RESOLVE_ALL_PRODUCTS_INSTALL_LANGUAGE_STATE)
                              : actAndWaitIn(PRE_FETCH_USER_CONTEXT);
}

Next resolveInstallLanguages() {
    if (!actUnlessStopped()) return kEnd;
    if (isUpdatesRefresh()) return reenter(SHOW_ALL_PRODUCTS_INFO_STATE);
    return isProductInstallMode() ? reenter(PROCESS_AUTO_INSTALL_AND_UPDATES)
                                  : actAndWaitIn(DOWNLOAD_QD_UPDATE_DESCRIPTIONS);
}

Next endLoading() {
    log.trace("Processing download requests");
    if (!act()) return kEnd;

    sendRefreshAnalytics("ZELM_TARNWICK_REFRESH_END");
    globalData().refreshTriggerName.clear();
    log.trace("Apps Loaded. Sending Data to UHW if enabled...");
    sendAppStateChangedNotificationDataToUHW();

    GlobalSessionProxy& session = globalSession();
    session.closeUpdaterCore();
    pause(kPauseBeforeLoaded);
    // The requester of a refresh has had its answer by now, and may have begun the next load.
    if (session.continueWorkflow && session.globalState == PROCESS_DOWNLOAD_REQUESTS_STATE) {
        session.globalState = DOWNLOADING_STATE;
    }
    runDeferredRefresh();
    return kEnd;
}

Next runState(GlobalState state) {
    switch (state) {
        case INITIALIZE_BUSINESS_STATE:
            moduleManager().container.removeHostFileIssueUIBar();
            return actUnlessStopped() ? INIT_INTERFACE_STATE : kEnd;
        case INIT_INTERFACE_STATE:
            if (!actUnlessStopped()) return kEnd;
            return isUpdatesRefresh() ? reenter(PREPROCESS_APPLET_STATE) : INIT_VIEW_STATE;
        case INIT_VIEW_STATE:
            sendNotification(kInitialViewShow);
            return globalSession().continueWorkflow ? INIT_SESSIONS_STATE : kEnd;
        case INIT_SESSIONS_STATE: return actUnlessStopped() ? PREPROCESS_APPLET_STATE : kEnd;
        case PREPROCESS_APPLET_STATE:
            if (!actUnlessStopped()) return kEnd;
            return isProductInstallLoad() ? actAndWaitIn(READ_GLOBAL_PREF_STATE) : FETCH_HARDWARE_SUMMARY;
        case FETCH_HARDWARE_SUMMARY: return fetchHardwareSummary();
        case PRE_FETCH_ICONS_STATE: return prefetchIcons();
        case READ_GLOBAL_PREF_STATE: return readGlobalPreferences();
        case READ_UPDATES_PREF_STATE: return readUpdaterPreferences();
        case LOAD_PREFERENCES: return actUnlessStopped() ? REFRESH_BANNER_STATE : kEnd;
        case REFRESH_BANNER_STATE: return act() ? CHECK_FOR_NEW_VERSION_STATE : kEnd;
        case CHECK_FOR_NEW_VERSION_STATE:
            // No self-update check here: its result leads back to the icons, and so here again.
            return reenter(isUpdatesRefresh() ? FETCH_ALL_UPDATES_INFORMATION_STATE
                                              : FETCH_ALL_PRODUCTS_INFORMATION_STATE);
        case FETCH_ALL_PRODUCTS_INFORMATION_STATE: return fetchProducts();
        case FETCH_ALL_UPDATES_INFORMATION_STATE: log.trace("fetching updates info"); return actAndWait();
        case PARSE_ALL_UPDATES_INFORMATION_STATE: return parseUpdates();
        case PRE_FETCH_USER_CONTEXT: log.trace("fetching context info"); return actAndWait();
        case RESOLVE_ALL_PRODUCTS_INSTALL_LANGUAGE_STATE: return resolveInstallLanguages();
        case SHOW_ALL_PRODUCTS_INFO_STATE: return actUnlessStopped() ? ADD_CHANNELS_IN_UPDATER_PREFS : kEnd;
        case ADD_CHANNELS_IN_UPDATER_PREFS: return act() ? PROCESS_AUTO_INSTALL_AND_UPDATES : kEnd;
        case PROCESS_AUTO_INSTALL_AND_UPDATES: return act() ? PROCESS_DOWNLOAD_REQUESTS_STATE : kEnd;
        case PROCESS_DOWNLOAD_REQUESTS_STATE: return endLoading();
        default: return kEnd;
    }
}

void executeWorkflow(const WorkflowRequestVo* request) {
    GlobalSessionProxy& session = globalSession();
    if (request != nullptr) session.workflowRequest = *request;
    log.info("Global State Machine: Current state is : %s", stateName(session.globalState));
    while (const Next next = runState(session.globalState)) session.globalState = *next;
}

void onSelfUpdateChecked(bool mustUpdate) {
    mustUpdate ? actAndWaitIn(TRIGGER_VPK_UPDATE_STATE) : reenter(PRE_FETCH_ICONS_STATE);
}

void onIconsPrefetched() {
    log.info("icon file processed");
    if (!globalData().isSignedIn && !isProductInstallMode()) {
        return log.info("Inside ICONS_PREFETCHED  state !globalDataProxy->isSignedIn. breaking");
    }
    reenter(READ_GLOBAL_PREF_STATE);
}

/// The user need not wait for the check for updates to see the products.
void showFirstProductList() {
    sendNotification(kResolveAllProductsInList, ResolveProductsFlags{.force = false});
    sendNotification(kRefreshProductsArrayList, ProductListRefreshFlags{.fullAppsRefresh = true});
    sendRefreshAnalytics("ZELM_TARNWICK_REFRESH_PARTIAL");
    const std::string filter = globalSession().globalPreferences.lastVisitedCategory;
    if (!filter.empty()) moduleManager().sendChangeFilter(filter);
    sendInstalledAppsDataToLearnPanel();
}

void onProductsParsed() {
    if (!isUpdatesRefresh()) {
        if (commandLine().isHeadless()) {
            reenter(RESOLVE_ALL_PRODUCTS_INSTALL_LANGUAGE_STATE);
            return;
        }
        showFirstProductList();
    }
    log.trace("updates info fetched");
    reenter(FETCH_ALL_UPDATES_INFORMATION_STATE);
}

void onUpdatesFetched() {
    log.trace("updates info fetched");
    reenter(PARSE_ALL_UPDATES_INFORMATION_STATE);
}

void onUserContextPrefetched() {
    reenter(RESOLVE_ALL_PRODUCTS_INSTALL_LANGUAGE_STATE);
}

}  // namespace

StateManager::StateManager()
    : BaseCommand({{kExecuteWorkflow, Handler::Execute},
                   {kAvailableProductsFetched, Handler::ProductsFetched},
                   {kProductsInfoParsed, Handler::ProductsParsed},
                   {kIconsPrefetched, Handler::IconsPrefetched},
                   {kUserContextPrefetched, Handler::UserContextPrefetched},
                   {kVPKUpdateCheckResult, Handler::SelfUpdateChecked},
                   {kUpdatesPreferencesReadComplete, Handler::Ignored},
                   {kAvailableUpdatesFetched, Handler::UpdatesFetched},
                   {kSignOutComplete, Handler::Ignored}}) {}

void StateManager::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Execute: return executeWorkflow(notification.optionalBody<WorkflowRequestVo>());
        case Handler::SelfUpdateChecked: return onSelfUpdateChecked(notification.body<bool>());
        case Handler::IconsPrefetched: return onIconsPrefetched();
        case Handler::ProductsFetched: return sendNotification(kParseAvailableProducts);
        case Handler::ProductsParsed: return onProductsParsed();
        case Handler::UpdatesFetched: return onUpdatesFetched();
        case Handler::UserContextPrefetched: return onUserContextPrefetched();
        case Handler::Ignored: return;
    }
}

}  // namespace orvane::Pellworth
