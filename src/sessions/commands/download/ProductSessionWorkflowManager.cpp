/*
 * Performs the work that belongs to a session's current state, such as showing a prompt, sending a
 * download job, asking for the deployment lock or starting the installer. Many steps just send a
 * notification and return; the event that answers it reaches ProductSessionStateManager, which
 * sets the next state and asks for the next step. A requested stop is handled here as well: it
 * withdraws what is open, aborts a running installer and puts the session into its closing state,
 * whose step then closes it.
 */
#include "sessions/commands/download/ProductSessionWorkflowManager.h"

#include "catalog/Notifications.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/SessionRequestVo.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "install/prompts/InformationPopups.h"
#include "panel/ProductWorkflows.h"
#include "sessions/SessionErrors.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "sessions/Withdrawal.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "updates/Notifications.h"
#include "util/BusinessLock.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using enum ProductSessionState;
using enum ProductSessionWorkflow;

constexpr Logger log{"ProductSessionWorkflowManager"};

constexpr int kFinalizingPercent = 85;
constexpr Milliseconds kPauseAfterAbort{10};

// Before the download.

void goOnToElevation(SingleProductSession& session) {
    session.setState(ACQUIRE_ADMIN_ELEVATION_STATE);
    sendNotification(kExecuteProductDownloadWorkflow, session);
}

void offerAutoUpdateInfo(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    if (!product.isAppUpdate() || !isAutoUpdateInfoDue(product)) return goOnToElevation(session);
    // The dialog answers with the workflow notification, and this state makes the next step
    // noteAutoUpdateInfoSeen. In the earlier state the answer would bring up the offer again.
    session.setState(SHOWING_AUTO_UPDATE_INFO_DIALOG_STATE);
    showAutoUpdateInfoDialog({kExecuteProductDownloadWorkflow, session});
}

void noteAutoUpdateInfoSeen(SingleProductSession& session) {
    saveAutoUpdateInfoSeen();
    goOnToElevation(session);
}

void acquireElevation(SingleProductSession& session) {
    session.productData->showWaitingProgressNoCancel();
    sendNotification(kRefreshProductsArrayList);
    sendNotification(kAcquireAdminElevation, session);
}

void checkForConflictingProcesses(SingleProductSession& session) {
    // The three notifications are the possible outcomes of the check: go on with the installation,
    // cancel it, or open the help link.
    prepareConflictCheck(session, collectBuildsToInstallAndRemove(session),
                         {kExecuteProductDownloadWorkflow, kProductCancelClicked, kConflictingProcessLink});
    // Set before the check is sent, because continueWorkflow queues the download from this state;
    // in the former state it would run the check once more.
    session.setState(CHECKING_FOR_CONFLICTING_PROCESSES);
    sendNotification(kCheckForConflictingProcess, session.requestContext);
}

// Download and extraction.

/// The file that the run is fetching, if any. The pointer shares its owner, which a reset of the run would free.
std::shared_ptr<DownloadableFile> currentFile(SingleProductSession& session) {
    // The returned pointer refers to the file but shares ownership of the session, so no separate
    // copy of the file is made.
    if (session.subWorkflow() == MANIFEST_HANDLING_WORKFLOW) return {session.shared(), &session.manifestFile};
    const auto asset = session.getCurrentAsset();
    if (!asset) return nullptr;
    switch (session.subWorkflow()) {
        case PROXY_HANDLING_WORKFLOW: {
            std::optional<DownloadableFile>& proxyFile = asset->proxyFile;
            // An asset without a proxy file gives a pointer that owns the asset but points to
            // null. It tests as false, so callers treat it like a missing file.
            return {asset, proxyFile ? &*proxyFile : nullptr};
        }
        case VALIDATION_HANDLING_WORKFLOW: return {asset, &asset->validationFile};
        case ASSET_HANDLING_WORKFLOW: return {asset, &asset->assetFile->file};
        default: return nullptr;
    }
}

void sendCurrentFile(NotificationName<DownloadableFile> name, SingleProductSession& session) {
    // If there is no current file, nothing is sent and the state stays as it was.
    if (const auto file = currentFile(session)) sendNotification(name, *file);
}

void prepareDownload(SingleProductSession& session) {
    // The manifest file is refreshed before currentFile hands it out, so that the address recorded
    // below and the prepare job both use the refreshed data.
    if (session.subWorkflow() == MANIFEST_HANDLING_WORKFLOW) session.refreshManifestFile();
    const auto file = currentFile(session);
    if (!file) return;
    session.currentDownloadAddress = file->serverFilePath;
    sendNotification(kPrepareDownloadWorkflow, *file);
}

void readPreparedDownload(SingleProductSession& session, const std::string& reply) {
    if (const auto file = currentFile(session)) file->parseDownloadPreparedResult(reply);
}

// The sub-workflow decides who parses the file. The asset itself has no parser here:
// handleDownloadComplete moves on to the next asset or to extraction without entering this step's
// state.
void readDownloadedFile(SingleProductSession& session) {
    if (session.subWorkflow() == MANIFEST_HANDLING_WORKFLOW) return sendNotification(kParseManifest, session);
    if (session.subWorkflow() == PROXY_HANDLING_WORKFLOW) return sendNotification(kParseProxyFile, session);
    const auto asset = session.getCurrentAsset();
    if (asset && session.subWorkflow() == VALIDATION_HANDLING_WORKFLOW) {
        sendNotification(kParseValidationFileWorkflow, *asset);
    }
}

void extractPrimaryAsset(SingleProductSession& session) {
    const auto asset = session.getPrimaryAsset();
    // Without a primary asset there is nothing to extract or install, so the run ends with the
    // corrupt media error.
    if (!asset) return raiseSessionError(session, SessionErrorType::kMediaCorrupt);
    sendNotification(kAssetFileExtractStart, *asset->assetFile);
}

// Installation.

void waitForDeploymentLock(SingleProductSession& session) {
    session.productData->showWaitingProgress();
    // The reply arrives as kDeploymentLockAcquired and moves the session to INIT_INSTALL_STATE.
    sendNotification(kAcquireDeploymentLock, session);
}

void prepareInstallation(SingleProductSession& session) {
    // Continues where the download's share of the bar ends. With installedPercent() at 80, a
    // download at its full half shows 50 * 80 / 100 = 40, and 80 / 2 gives the same 40 here.
    session.productData->setProgressPercent(session.installedPercent() / 2, /*cancelEnabled=*/false,
                                            /*updateHeader=*/true);
    switch (session.getInstallerType()) {
        case InstallerType::PLOV: return sendNotification(kFetchMediaInformation, session);
        case InstallerType::MsiPackage:
        case InstallerType::ApplePackage:
        case InstallerType::Application: return sendNotification(kGenerateDeploymentFileNonPLOV, session);
        default:
            // The lock was acquired before this state was entered, so it is given back before the
            // error is raised; otherwise it would stay held by a session that installs nothing.
            sendNotification(kReleaseDeploymentLock, session);
            raiseSessionError(session, SessionErrorType::kMediaCorrupt);
    }
}

void startPayloadRemoval(SingleProductSession& session) {
    // Quitting is blocked while the conflicting payloads are removed; startInstallation allows it
    // again. Both steps send the same kStartInstall, so what tells them apart is the session's
    // state.
    moduleManager().container.disableQuit(/*force=*/true);
    sendNotification(kStartInstall, session);
}

void startInstallation(SingleProductSession& session) {
    moduleManager().container.enableQuit();
    sendNotification(kStartInstall, session);
}

void readInstallationResult(SingleProductSession& session, const std::string& reply) {
    const auto exitCode = StringUtils::stringToInt64(XMLParser::fromString(reply).text("//exitCode"));
    // An exit code of 0 keeps the run going, any other value marks it as Failed.
    // handleInstallComplete tests this status right after the step and either removes older
    // versions or stops. The extracted media is cleaned up in both cases.
    session.runStatus = exitCode == 0 ? RunStatus::Running : RunStatus::Failed;
    session.cleanExtractedMedia();
}

// After the installation.

void removeOlderVersions(SingleProductSession& session) {
    session.collectOlderVersionsToRemove();
    // The completion is sent even though nothing was removed, because handleOlderVersionRemoved is
    // what leads on to the end of the installation.
    if (session.olderVersions.empty()) return sendNotification(kOlderVersionUninstallComplete, session);

    ProductSessionData& product = *session.productData;
    product.updateHeaderBar(HeaderBarActivity::Removing, session.removalStartPercent());
    // The header is left out here because the call above has just set it to the removal activity.
    product.setProgressPercent(session.removalStartPercent(), /*cancelEnabled=*/false, /*updateHeader=*/false);
    session.uninstallNextOlderVersion();
}

void repairInstallation(SingleProductSession& session) {
    // The repair runs the installer again through kStartInstall, and is needed only if older
    // versions were removed.
    sendNotification(session.olderVersions.empty() ? kInstallRepairComplete : kStartInstall, session);
}

// Sends the same completion an update run would send, so both ways end in handleUpdatesApplied.
// Apart from the session, the result keeps its default values.
void finishWithoutUpdates(SingleProductSession& session) {
    sendNotification(kApplyUpdatesComplete, UpdateAfterInstallCompleteVo{.parentSession = session.shared()});
}

void finalizeInstallation(SingleProductSession& session) {
    moduleManager().container.disableQuit(/*force=*/false);
    session.productData->setProgressPercent(kFinalizingPercent, /*cancelEnabled=*/false, /*updateHeader=*/true);
    // The event counts successful installations, so a run with another status passes without it
    // but is still completed below.
    if (session.runStatus == RunStatus::Running) {
        sendAnalytics({.eventCode = "ZELM_APPS_INSTALL_COMPLETE", .productSession = session.shared()});
    }
    finishWithoutUpdates(session);
}

void checkForUpdates(SingleProductSession& session) {
    // The tag carries the notification and the session for the end of the refresh, which
    // handleUpdatesChecked then takes up.
    globalSession().startUpdatesRefresh({.skipUpdateCheck = true, .tag = {kCheckUpdatesComplete, session}});
}

void applyUpdates(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    // The product data is refreshed before the updates are counted, so that the count reflects the
    // product as it is now installed.
    refreshProductSessionData(product);
    product.populateUninstallInfo();
    if (product.updateData.includedUpdateCount() == 0 || session.previousVersionListed) {
        return finishWithoutUpdates(session);
    }
    // The update runs as a session of its own. Its completion signal and parentSession lead back
    // to this session, which stays open until then.
    sendNotification(kInitKTRUpdateSession, SessionRequestVo{.product = session.productData,
                                                             .completionSignal = kApplyUpdatesComplete,
                                                             .parentSession = session.shared(),
                                                             .updateAfterInstall = true,
                                                             .requestContext = session.requestContext});
}

void runStep(SingleProductSession& session, const std::string& reply) {
    switch (session.state()) {
        case SHOW_PII_STATE: return sendNotification(kShowPII, session);
        case CHECK_FOR_APP_UPDATE_PROMPT: return sendNotification(kCheckForAppUpdate, session);
        case CHECK_FOR_PREV_VERSION_PROMPT: return sendNotification(kCheckForPreviousVersion, session);
        case SHOW_CURRENT_VERSION_UPDATE_CONFIRMATION_DIALOG_STATE:
            return sendNotification(kShowCurrentVersionUpdateConfirmationDialog, session);
        case SHOW_AUTO_UPDATE_INFO_DIALOG_STATE: return offerAutoUpdateInfo(session);
        case SHOWING_AUTO_UPDATE_INFO_DIALOG_STATE: return noteAutoUpdateInfoSeen(session);
        case ACQUIRE_ADMIN_ELEVATION_STATE: return acquireElevation(session);
        case CHECK_FOR_CONFLICTING_PROCESSES: return checkForConflictingProcesses(session);

        case INIT_DOWNLOAD_STATE: return prepareDownload(session);
        case PARSE_DOWNLOAD_PREPARED_RESULT_STATE: return readPreparedDownload(session, reply);
        case START_DOWNLOAD_STATE: return sendCurrentFile(kStartDownloadWorkflow, session);
        // Running the step of a state that is already in progress means resuming: the download
        // here, and the installer for the two states further down that send kResumeInstall.
        case FILE_DOWNLOADING_STATE: return sendCurrentFile(kResumeButton, session);
        case POST_DOWNLOAD_ACTION_STATE: return readDownloadedFile(session);
        case DOWNLOAD_EXTRACT_STATE: return extractPrimaryAsset(session);

        case WAIT_INSTALL_STATE: return waitForDeploymentLock(session);
        case INIT_INSTALL_STATE: return prepareInstallation(session);
        case START_UNINSTALL_STATE: return startPayloadRemoval(session);
        case START_INSTALL_STATE: return startInstallation(session);
        case PRODUCT_UNINSTALLING_STATE:
        case PRODUCT_INSTALLING_STATE: return sendNotification(kResumeInstall, session);
        case PRODUCT_INSTALL_COMPLETE_STATE: return readInstallationResult(session, reply);

        case UNINSTALL_OLD_VERSIONS_STATE: return removeOlderVersions(session);
        case PRODUCT_INSTALL_REPAIR_STATE: return repairInstallation(session);
        case PRODUCT_FINALIZE_INSTALL_STATE: return finalizeInstallation(session);
        case PRODUCT_CHECK_UPDATES_AFTER_INSTALL_STATE: return checkForUpdates(session);
        case PRODUCT_APPLY_UPDATES_AFTER_INSTALL_STATE: return applyUpdates(session);
        case CLOSING_KTR_SESSION_STATE: return sendNotification(kCloseWQDSession, session);
        default: return;  // The other states wait for an event.
    }
}

// Stopping.

/// What a stop interrupts.
enum class Phase { Other, Queued, Downloading, Unpacking, Installing, Repairing };

Phase phaseOf(ProductSessionState state) {
    // The ranges rely on the order in which ProductSessionState declares its values. A state added
    // between INIT_DOWNLOAD_STATE and FILE_DOWNLOADING_STATE, for instance, counts as Downloading,
    // so a new state has to be placed with its phase in mind.
    const auto isIn = [state](auto first, auto last) { return first <= state && state <= last; };
    if (isIn(PRE_DOWNLOAD_STATE, WAIT_DOWNLOAD_STATE)) return Phase::Queued;
    if (isIn(INIT_DOWNLOAD_STATE, FILE_DOWNLOADING_STATE)) return Phase::Downloading;
    if (isIn(PRE_EXTRACT_STATE, DOWNLOAD_EXTRACT_STATE) || state == WAIT_INSTALL_STATE) return Phase::Unpacking;
    if (isIn(INIT_INSTALL_STATE, PRODUCT_INSTALLING_STATE)) return Phase::Installing;
    if (state == PRODUCT_INSTALL_REPAIR_STATE) return Phase::Repairing;
    return Phase::Other;
}

/// The session must not close under a run of the installer. The product is installed once the repair runs, so its
/// stop is no cancel.
bool runsTheInstaller(Phase phase) {
    return phase == Phase::Installing || phase == Phase::Repairing;
}

// Queued, Repairing and Other yield an empty code, as a stop there interrupts neither a download
// nor an unfinished installation.
const char* cancelEventCode(Phase phase) {
    if (phase == Phase::Downloading) return "ZELM_APPS_DL_CANCEL";
    return phase == Phase::Unpacking || phase == Phase::Installing ? "ZELM_APPS_INSTALL_CANCEL" : "";
}

void abortInstallation(const SingleProductSession& session) {
    // The installer is told to cancel before its media is cleaned up, so that the files are not
    // removed under an installation nobody has asked to end.
    if (const auto asset = session.getPrimaryAsset()) sendNotification(kCancelCurrentInstallFile, *asset);
    session.cleanExtractedMedia();
}

// Ends a run in whatever phase it is. The phase is read first, because the closing state set at
// the end would hide it. The open questions are withdrawn before the abort, so that a late answer
// does not meet a closing session.
void stop(SingleProductSession& session) {
    const Phase phase = phaseOf(session.state());
    if (session.runStatus == RunStatus::Running && session.state() != SHOW_PII_STATE) {
        sendAnalytics({.eventCode = cancelEventCode(phase), .productSession = session.shared()});
    }
    withdrawOpenQuestions(session.shared());

    if (runsTheInstaller(phase)) abortInstallation(session);
    if (phase != Phase::Other && phase != Phase::Repairing) session.productData->showCancellingProgress();
    session.releaseQueueJob();
    // Gives the aborted installer a short moment before the session closes; phases that do not run
    // it need no pause.
    if (runsTheInstaller(phase)) pause(kPauseAfterAbort);
    session.setState(CLOSING_KTR_SESSION_STATE);
}

}  // namespace

ProductSessionWorkflowManager::ProductSessionWorkflowManager() : BaseCommand(kExecuteProductSessionWorkflow) {}

void ProductSessionWorkflowManager::execute(const Notification& notification) {
    const auto& [session, reply] = notification.body<ProductSessionNotificationVo>();
    if (!session) return log.warn("invalid sess Proxy from the notification body");
    if (session->isQDSession()) return sendNotification(kExecuteQDProductStateMachine, *session);
    if (session->isClosing()) return;

    if (session->continuationMode == ContinuationMode::WaitingForUser) {
        return log.debug("product session is in wait state for some user actions.");
    }
    // stop leaves the session in CLOSING_KTR_SESSION_STATE, so the runStep below sends
    // kCloseWQDSession and not the step of the interrupted state. A session that waits for the
    // user has already returned above and is not stopped by this call.
    if (session->continuationMode == ContinuationMode::StopRequested) stop(*session);
    runStep(*session, reply);
}

}  // namespace orvane::Pellworth
