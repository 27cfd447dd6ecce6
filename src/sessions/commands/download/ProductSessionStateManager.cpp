/*
 * Receives the events of an installation and moves the session they concern from state to state,
 * from the queue through download, extraction, deployment lock, installation and removal of older
 * versions to the close. A handler typically finds its session, checks that the event fits the
 * current state, sets the next state and runs that state's step, which
 * ProductSessionWorkflowManager carries out. Where a step starts work elsewhere, the session is
 * left in a waiting state until the reply arrives. Sessions of the QD kind are handed to their own
 * state machine at the points where the two paths could meet.
 */
#include "sessions/commands/download/ProductSessionStateManager.h"

#include "catalog/Notifications.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"
#include "install/Notifications.h"
#include "panel/FeatureShortcuts.h"
#include "panel/Lookups.h"
#include "panel/StatusMessages.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionErrors.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "sessions/commands/download/SessionCompletion.h"
#include "sessions/commands/download/SessionSteps.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/preferences/GlobalPreferences.h"
#include "ui/preferences/PreferenceLoading.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

using enum ProductSessionState;
using enum ProductSessionWorkflow;

constexpr Logger log{"ProductSessionStateManager"};

// Lies above the 85 that finalizeInstallation shows, so the bar still moves forward.
constexpr int kUpdatesCheckedPercent = 90;

enum class Handler {
    Execute,
    DownloadPrepared,
    DownloadComplete,
    ExtractComplete,
    LockAcquired,
    MediaParsed,
    InstallComplete,
    SessionClosed,
    Cancel,
    QuitConfirmed,
    PayloadsRemoved,
    UpdatesChecked,
    UpdatesApplied,
    OlderVersionRemoved,
    RepairComplete,
    ConflictLink,
};

// Finding the session of a reply.

std::string getSessIdFromDataXml(const std::string& reply) {
    const XMLParser output = XMLParser::fromString(reply);
    std::string key = output.text("/output/SessionKey");
    // The checks merely choose the log message. The key is returned as read in every case, so a
    // caller has to cope with an empty one.
    if (reply.empty()) {
        log.error("invalid data xml from the notification body");
    } else if (!output) {
        log.error("Failed to init xml parser in getSessIdFromDataXml");
    } else if (key.empty()) {
        log.error("Failed to get Session Id");
    }
    return key;
}

std::shared_ptr<SingleProductSession> getSessionById(const std::string& key) {
    auto session = productSessions().getSession(key);
    // An empty key is not logged a second time, since getSessIdFromDataXml has already reported
    // it.
    if (!session && !key.empty()) log.error("invalid sess Proxy for the session id - %s", key);
    return session;
}

/// An answer that comes twice, or after the run has been stopped, must not take it back.
std::shared_ptr<SingleProductSession> getSessionWaitingIn(ProductSessionState state, const std::string& key) {
    auto session = getSessionById(key);
    return session && session->state() == state ? session : nullptr;
}

// The state has to be set before the step runs, because runStep chooses its action by
// session.state(). The reply is passed along for the steps that read it, such as the one that
// takes the installer's exit code.
void enterState(SingleProductSession& session, ProductSessionState state, const std::string& reply = {}) {
    session.setState(state);
    runSessionStep(session, reply);
}

/// Follows a step that started work in the interface layer, unless an error has ended that already.
void awaitProgress(SingleProductSession& session, ProductSessionState state) {
    // The step that ran just before may have failed or stopped the session. Setting the waiting
    // state regardless would overwrite the closing state and let later replies revive the run.
    if (session.runStatus != RunStatus::Running || session.isClosing()) return;
    session.markDownloadStart();
    session.setState(state);
}

// The way into the queue and out of it.

void enqueue(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    session.setState(PRE_DOWNLOAD_STATE, RunStatus::Running);
    session.markOlderVersionsBusy();
    sendNotification(kRefreshProductsArrayList);
    product.showWaitingProgress();
    // Has to be in place before the job joins the queue. When the job's turn comes,
    // continueWorkflow starts the downloads from WAIT_DOWNLOAD_STATE; from PRE_DOWNLOAD_STATE it
    // would enqueue the session again.
    session.setState(WAIT_DOWNLOAD_STATE);

    // The two calls stand on either side of the product's own job, so the Pre references are
    // prepared before it is queued and the Post references after it.
    product.prepareReferencedProducts(&session, ReferenceSequence::Pre);
    sendNotification(kAddJobInSessionQueue, session.downloadQueueJob());
    product.prepareReferencedProducts(&session, ReferenceSequence::Post);
    // A product installed as a reference sends its context later, in startDownloads.
    if (!product.updatePending && !product.installedAsReference) sendProductContextToUI(product.key);
}

/// Whoever installs one of the new applications need not be offered all of them any more.
void hideUpdateAllBanner() {
    const std::string banner = getUpdateAllBannerData();
    // Stores the current banner data and saves the preferences just when it differs from what was
    // stored, so a second installation under the same banner writes nothing.
    if (std::exchange(loadedGlobalPreferences().wasUpdateAllHidden, banner) != banner) {
        savePreferencesOrRaiseError();
    }
}

void startDownloads(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    if (product.installedAsReference) sendProductContextToUI(product.key);
    session.joinHeaderBarQueue();
    // Cancel is disabled here; showAssetProgress enables it again with the first bytes it counts.
    product.setProgressPercent(0, /*cancelEnabled=*/false, /*updateHeader=*/true);
    sendAnalytics({.eventCode = "ZELM_DL_START",
                   .productSession = session.shared(),
                   .params = {{"ZELM_QD_QDFAILOVER", product.installAnalyticsFlag ? "Yes" : "No"}}});
    if (product.isShownAsNewApp() && isQM2015UpdateWorkflowEnabled()) hideUpdateAllBanner();

    // The step fetches whichever file the session's sub-workflow names, so this same state serves
    // the manifest, proxy, validation and asset files in turn.
    session.setState(INIT_DOWNLOAD_STATE, RunStatus::Running);
    runSessionStep(session);
}

void startExtraction(SingleProductSession& session) {
    if (session.state() == PRE_EXTRACT_STATE) session.setState(WAIT_EXTRACT_STATE);
    session.productData->showExtractingProgress();
    session.setState(DOWNLOAD_EXTRACT_STATE, RunStatus::Running);
    runSessionStep(session);
}

// Continues a session from whatever state it is in, and so serves as the common way back for
// dialogs, the queue and the end of the downloads. States with work of their own here are listed
// in the switch; the others simply run their step. For example, goOnToElevation sets
// ACQUIRE_ADMIN_ELEVATION_STATE and sends the notification, and the default case then runs the
// elevation step.
void continueWorkflow(SingleProductSession& session) {
    if (session.isQDSession()) return sendNotification(kExecuteQDProductStateMachine, session);
    if (productSessions().closing) {
        log.info("workflow is getting close so, no need to execute workflow.");
        // The quit has passed over the home panel's sessions, but it waits for them.
        return stopSession(session);
    }

    // An update-all has checked the processes of all its products at once.
    if (session.state() == CHECK_FOR_CONFLICTING_PROCESSES && session.productData->updatePending) {
        // The switch below reads this state as a check that has been passed, so the session goes
        // straight to the queue without a check of its own.
        session.setState(CHECKING_FOR_CONFLICTING_PROCESSES, RunStatus::Running);
    }
    switch (session.state()) {
        // checkForConflictingProcesses leaves the session in this state and names this workflow's
        // notification as the way on, so arriving here means that the installation may proceed.
        case CHECKING_FOR_CONFLICTING_PROCESSES:
        case PRE_DOWNLOAD_STATE: return enqueue(session);
        case WAIT_DOWNLOAD_STATE: return startDownloads(session);
        case PRE_EXTRACT_STATE:
        case WAIT_EXTRACT_STATE: return startExtraction(session);
        default: return runSessionStep(session);
    }
}

// Download and extraction.

void handleDownloadPrepared(const std::string& reply) {
    const auto session = getSessionWaitingIn(INIT_DOWNLOAD_STATE, getSessIdFromDataXml(reply));
    if (!session) return;
    // Both steps run in this order for one reply: the file first takes in the prepared result, and
    // then its start job is sent. The start step does not read the reply.
    for (const ProductSessionState state : {PARSE_DOWNLOAD_PREPARED_RESULT_STATE, START_DOWNLOAD_STATE}) {
        session->setState(state, RunStatus::Running);
        runSessionStep(*session, reply);
    }
    // FILE_DOWNLOADING_STATE is what showAssetProgress and handleDownloadComplete wait for;
    // without it their messages would be ignored.
    awaitProgress(*session, FILE_DOWNLOADING_STATE);
}

// The manifest has to be parsed before moveToNextAsset is asked for the first asset, and a
// manifest that yields none ends in a session error. No state is set before the last step, so
// moveToNextAsset must have left the session ready for its next download.
void readManifestAndDownloadFirstAsset(SingleProductSession& session) {
    enterState(session, POST_DOWNLOAD_ACTION_STATE);
    if (!session.moveToNextAsset()) return raiseSessionError(session);
    runSessionStep(session);
}

// The sub-workflow may change only after the first step, because readDownloadedFile uses it to
// choose the parser. A finished proxy file, for instance, is parsed under PROXY_HANDLING_WORKFLOW,
// and then the session moves to VALIDATION_HANDLING_WORKFLOW with INIT_DOWNLOAD_STATE.
void readFileAndDownload(SingleProductSession& session, ProductSessionWorkflow nextFile) {
    enterState(session, POST_DOWNLOAD_ACTION_STATE);
    session.setState(nextFile, INIT_DOWNLOAD_STATE, RunStatus::Running);
    runSessionStep(session);
}

// With two assets, the end of the first moves on to the second, and the end of the second finds
// none left. The session then enters PRE_EXTRACT_STATE, and the notification leads back through
// continueWorkflow to startExtraction.
void downloadNextAssetOrExtract(SingleProductSession& session) {
    if (session.moveToNextAsset()) return runSessionStep(session);
    session.sendDownloadEndAnalytics();
    session.setState(PRE_EXTRACT_STATE);
    sendNotification(kExecuteProductDownloadWorkflow, session);
}

void handleDownloadComplete(SingleProductSession& session) {
    // A completion that comes twice is dropped here, since the first one has already moved the
    // session out of this state.
    if (session.state() != FILE_DOWNLOADING_STATE) return;
    switch (session.subWorkflow()) {
        case MANIFEST_HANDLING_WORKFLOW: return readManifestAndDownloadFirstAsset(session);
        case PROXY_HANDLING_WORKFLOW: return readFileAndDownload(session, VALIDATION_HANDLING_WORKFLOW);
        case VALIDATION_HANDLING_WORKFLOW: return readFileAndDownload(session, ASSET_HANDLING_WORKFLOW);
        case ASSET_HANDLING_WORKFLOW: return downloadNextAssetOrExtract(session);
        case WORKFLOW_DEFAULT:
        case WORKFLOW_UNINSTALL: return;
    }
}

void handleExtractComplete(const std::string& reply) {
    const auto session = getSessionWaitingIn(DOWNLOAD_EXTRACT_STATE, getSessionKeyFromXml(reply));
    if (!session) return;
    sendAnalytics({.eventCode = "ZELM_EXTRACT_END", .productSession = session});
    if (const auto asset = session->getPrimaryAsset()) {
        // The extracted path is taken from the reply before the downloaded file is deleted, as the
        // installation works from the extracted media from then on.
        asset->assetFile->parseExtractedPath(reply);
        // A mounted image still needs its file.
        if (globalData().systemInfo.isWindows) sendNotification(kCleanAssetFile, *asset);
    }
    // The step of this state asks for the deployment lock, and the installation begins with the
    // reply to that request.
    enterState(*session, WAIT_INSTALL_STATE);
}

// Installation.

void continueUninstallWithLock(SingleProductSession& session) {
    log.info("notifyForDeployementLockAcquire for Uninstall Workflow");
    // An uninstall keeps its progress in uninstallState(), apart from state(), so a repeated lock
    // reply has to be caught here.
    if (session.uninstallState() != UninstallState::UNINSTALL_ACQUIRE_DEPLOYMENT_LOCK_STATE) return;
    session.setUninstallState(UninstallState::PREPARE_UNINSTALL);
    sendNotification(kExecuteProductUninstallWorkflow, session);
}

// One lock reply serves three kinds of waiting: an uninstall, a repair after older versions were
// removed, and a normal installation. The uninstall is tested first because it is tracked by its
// own state. A session that waits for none of them, or whose installation is no longer running,
// ignores the reply.
void notifyForDeployementLockAcquire(const std::string& reply) {
    const std::string key = getSessIdFromDataXml(reply);
    if (key.empty()) {
        return log.error("Could not get sessionId from notificationData for notifyForDeployementLockAcquire");
    }
    const auto session = getSessionById(key);
    if (!session) return log.error("Could not get prodSession for notifyForDeployementLockAcquire");

    if (session->isClosing()) return;
    if (session->isUninstallWorkflow()) return continueUninstallWithLock(*session);
    if (session->state() == WAIT_INSTALL_REPAIR_STATE) return enterState(*session, PRODUCT_INSTALL_REPAIR_STATE, reply);
    if (session->state() != WAIT_INSTALL_STATE || session->runStatus != RunStatus::Running) return;
    sendAnalytics({.eventCode = "ZELM_APPS_COUNT_KTR_INSTALLS", .productSession = session});
    enterState(*session, INIT_INSTALL_STATE, reply);
}

/// The payloads that conflict with the media go first, one group at a time.
void removePayloadsOrInstall(SingleProductSession& session) {
    // Called once the media is parsed and again after each removal. With two groups to remove, the
    // parsed media starts the first, its completion starts the second, and the completion after
    // that finds none left and starts the installation.
    const bool removing = session.uninstallData.hasNextDeploymentFile();
    enterState(session, removing ? START_UNINSTALL_STATE : START_INSTALL_STATE);
    // The waiting state is set after the step because the step is chosen by the START state.
    // handleInstallComplete accepts a result only in PRODUCT_INSTALLING_STATE.
    awaitProgress(session, removing ? PRODUCT_UNINSTALLING_STATE : PRODUCT_INSTALLING_STATE);
}

void handleUninstallComplete(const std::string& reply) {
    const std::string key = getSessionKeyFromXml(reply);
    if (key.empty()) return log.error("Failed to get sessionKey from NativeXml = %s", reply);
    const auto session = getSessionById(key);
    if (!session) return log.error("Could not get prodSession for notifyForDeployementLockAcquire");
    // A removal that ends after the session began to close must not start the next group or the
    // installation.
    if (!session->isClosing()) removePayloadsOrInstall(*session);
}

void handleInstallComplete(const std::string& reply) {
    const auto session = getSessionById(getSessionKeyFromXml(reply));
    if (!session || session->state() != PRODUCT_INSTALLING_STATE) return;
    // This step reads the exit code from the reply and sets runStatus, which the branch below
    // depends on. The step has to finish before that test.
    enterState(*session, PRODUCT_INSTALL_COMPLETE_STATE, reply);

    ProductSessionData& product = *session->productData;
    product.setProgressPercent(session->installedPercent(), /*cancelEnabled=*/false, /*updateHeader=*/true);
    product.installedOnMachine = true;
    product.installState = InstallState::Installed;
    product.legacyInstallCompleted = true;
    product.justInstalled = true;

    if (session->runStatus == RunStatus::Running) {
        sendAnalytics({.eventCode = "ZELM_INSTALL_END", .productSession = session});
        enterState(*session, UNINSTALL_OLD_VERSIONS_STATE, reply);
    } else {
        // A non-zero exit code leads here: older versions stay on the machine and the session
        // closes.
        stopSession(*session);
    }
    // Reached on both branches. The shared pointer above keeps the session alive for this call,
    // even if stopping has dropped it from the session list.
    session->writePrefMigrationFile();
}

// After the installation.

void handleOlderVersionRemoved(SingleProductSession& session) {
    // handleCancel asked for this stop while a removal was running. The step call reaches
    // ProductSessionWorkflowManager::execute, which sees the same mode and closes the session.
    if (session.continuationMode == ContinuationMode::StopRequested) return runSessionStep(session);
    // The step of UNINSTALL_OLD_VERSIONS_STATE starts the first removal and each completion starts
    // the next, until none is left. When there was nothing to remove, the same notification
    // arrives with an empty list and falls through to the branch below.
    if (session.olderVersionIndex >= 0 && session.hasOlderVersionLeft()) return session.uninstallNextOlderVersion();

    session.productData->isBusy = true;
    // Without removals there is nothing to repair, so the repair state and its lock are skipped.
    if (session.olderVersions.empty()) {
        sendNotification(kInstallRepairComplete, session);
    } else {
        // The removals may have taken away what both versions share.
        session.setState(WAIT_INSTALL_REPAIR_STATE);
        // The state is set before the request, because the lock reply starts the repair only for a
        // session in WAIT_INSTALL_REPAIR_STATE.
        sendNotification(kAcquireDeploymentLock, session);
    }
    session.unmarkOlderVersionsBusy(/*keepMode=*/true);
}

void handleRepairComplete(SingleProductSession& session) {
    enterState(session, PRODUCT_FINALIZE_INSTALL_STATE);
}

void handleUpdatesChecked(SingleProductSession& session) {
    session.productData->setProgressPercent(kUpdatesCheckedPercent, /*cancelEnabled=*/false, /*updateHeader=*/true);
    enterState(session, PRODUCT_APPLY_UPDATES_AFTER_INSTALL_STATE);
}

// Common end of a successful run, whether updates were applied or there were none. The session
// travels inside the result, so the closing check is made here and not by unlessClosing. The
// result flags are recorded before that check and thus also for a session that is already closing.
void handleUpdatesApplied(const UpdateAfterInstallCompleteVo& result) {
    const auto session = result.parentSession;
    if (!session) return log.error("invalid sess Proxy from the notification body");
    session->productData->legacyInstallCompleted = false;
    session->showCompleteView = result.updateFinished;
    session->keepProgressView = result.updateFailed;
    if (session->runStatus != RunStatus::Running || session->isClosing()) return;
    notifyQMHomeInstallComplete(*session);
    stopSession(*session);
}

// The order of the tests matters: a finished uninstall is answered first, whatever the kind of
// session, then a QD session goes to its own machine, and what remains is removed here. An
// uninstall workflow that closes before UNINSTALL_COMPLETE takes one of the later two ways.
void handleCloseSessionComplete(const std::string& reply) {
    const auto session = getSessionById(getSessIdFromDataXml(reply));
    if (!session) return;
    if (session->isUninstallWorkflow() && session->uninstallState() == UninstallState::UNINSTALL_COMPLETE) {
        return sendNotification(kUninstallWQDSessionClosed, *session);
    }
    if (session->isQDSession()) return sendNotification(kQDNativeSessionClosed, *session);
    removeClosedSession(*session);
}

// The user's decisions.

void handleCancel(SingleProductSession& session) {
    if (session.isQDSession()) return sendNotification(kCancelQDProductOperation, session);
    if (session.state() == CHECKING_FOR_CONFLICTING_PROCESSES) {
        reportConflictDialogAction(session.requestContext, "Cancel");
    }
    // Remembered for handleQuitConfirmed, which stops this session once the user confirms. The
    // reference is weak and does not keep the session alive.
    globalData().pendingProductSession = session.shared();
    // At a quit nothing else starts, and the removal is aborted too.
    if (session.state() == UNINSTALL_OLD_VERSIONS_STATE && session.isOlderVersionRemovalRunning() &&
        !productSessions().closing) {
        // The removal goes on through the installer, and its end comes back here to stop the run.
        session.continuationMode = ContinuationMode::StopRequested;
        return;
    }
    stopSession(session);
}

void handleQuitConfirmed() {
    // If the remembered session has gone in the meantime, lock() gives null and nothing happens.
    if (const auto session = globalData().pendingProductSession.lock()) stopSession(*session);
}

// Opens the help page and records the click, but leaves the state alone, so the session still
// waits for the user to go on or cancel. The pending event may be absent; if present, it gets its
// session and action before the report.
void handleConflictLink(SingleProductSession& session) {
    if (const auto& event = session.requestContext.pendingAnalyticsEvent) {
        event->productSession = session.shared();
        event->conflictingProcessDialogAction = "LearnMore";
    }
    reportConflictDialogAction(session.requestContext, "LearnMore");

    openConflictHelpPage();
}

// Guard for the handlers whose notification carries the session itself. Events that arrive as text
// cannot use it, because their session has to be looked up first, so those handlers make their own
// checks.
void unlessClosing(const Notification& notification, void (*handler)(SingleProductSession&)) {
    auto& session = notification.body<SingleProductSession>();
    if (!session.isClosing()) handler(session);
}

}  // namespace

ProductSessionStateManager::ProductSessionStateManager()
    : BaseCommand({{kExecuteProductDownloadWorkflow, Handler::Execute},
                   {kWQDDownloadPrepared, Handler::DownloadPrepared},
                   {kProductDownloadComplete, Handler::DownloadComplete},
                   {kAssetFileExtractComplete, Handler::ExtractComplete},
                   {kMediaInformationParsed, Handler::MediaParsed},
                   {kInstallComplete, Handler::InstallComplete},
                   {kDeploymentLockAcquired, Handler::LockAcquired},
                   {kCloseSessionComplete, Handler::SessionClosed},
                   {kProductCancelClicked, Handler::Cancel},
                   {kQuitButtonYes, Handler::QuitConfirmed},
                   {kUninstallComplete, Handler::PayloadsRemoved},
                   {kCheckUpdatesComplete, Handler::UpdatesChecked},
                   {kApplyUpdatesComplete, Handler::UpdatesApplied},
                   {kOlderVersionUninstallComplete, Handler::OlderVersionRemoved},
                   {kInstallRepairComplete, Handler::RepairComplete},
                   {kConflictingProcessLink, Handler::ConflictLink}}) {}

void ProductSessionStateManager::execute(const Notification& notification) {
    // The body type read in each case has to match what the sender put in: text for replies of the
    // interface layer, the session for internal events, and a result object for applied updates.
    // The quit confirmation is handled without reading a body.
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Execute: return unlessClosing(notification, continueWorkflow);
        case Handler::DownloadPrepared: return handleDownloadPrepared(notification.body<std::string>());
        case Handler::DownloadComplete: return unlessClosing(notification, handleDownloadComplete);
        case Handler::ExtractComplete: return handleExtractComplete(notification.body<std::string>());
        case Handler::LockAcquired: return notifyForDeployementLockAcquire(notification.body<std::string>());
        case Handler::MediaParsed: return unlessClosing(notification, removePayloadsOrInstall);
        case Handler::PayloadsRemoved: return handleUninstallComplete(notification.body<std::string>());
        case Handler::InstallComplete: return handleInstallComplete(notification.body<std::string>());
        case Handler::OlderVersionRemoved: return unlessClosing(notification, handleOlderVersionRemoved);
        case Handler::RepairComplete: return unlessClosing(notification, handleRepairComplete);
        case Handler::UpdatesChecked: return unlessClosing(notification, handleUpdatesChecked);
        case Handler::UpdatesApplied: return handleUpdatesApplied(notification.body<UpdateAfterInstallCompleteVo>());
        case Handler::SessionClosed: return handleCloseSessionComplete(notification.body<std::string>());
        case Handler::Cancel: return unlessClosing(notification, handleCancel);
        case Handler::QuitConfirmed: return handleQuitConfirmed();
        case Handler::ConflictLink: return handleConflictLink(notification.body<SingleProductSession>());
    }
}

}  // namespace orvane::Pellworth
