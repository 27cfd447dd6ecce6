// What the machine does in each state.

#include "catalog/Notifications.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "home/HomePanelStatus.h"
#include "host/VostrelBLManager.h"
#include "install/commands/qd/QDMachine.h"
#include "install/prompts/InformationPopups.h"
#include "panel/FeatureShortcuts.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/SessionAnalytics.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth::qd {
namespace {

constexpr int kAlmostDonePercent = 99;

/// What follows a state's work. After `Wait` a later notification runs the machine again, or has done so already.
enum class Next { GoOn, Wait };

Next goOnIn(SingleProductSession& session, QDSessionState state) {
    session.setQDState(state);
    return Next::GoOn;
}

/// Hands the work to another command, whose answer is awaited in `state`.
Next waitIn(SingleProductSession& session, QDSessionState state, NotificationName<SingleProductSession> request) {
    session.setQDState(state);
    sendNotification(request, session);
    return Next::Wait;
}

/// The same for a request to the set-up process.
Next waitIn(SingleProductSession& session, QDSessionState state, void (*sendRequest)(SingleProductSession&)) {
    session.setQDState(state);
    sendRequest(session);
    return Next::Wait;
}

// The prompts.

QDSessionState firstState(const SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    if (isInstall(session)) return QD_CHECK_FOR_REQD_OS_COMPONENTS_STATE;
    if (isUpdate(session))
        return product.isUpdateOperation ? QD_INITIALIZE_SETUP : QD_SHOW_AUTO_UPDATE_INFO_DIALOG_STATE;
    return session.appUpdate || product.definition->isUwpProduct() ? QD_INITIALIZE_SETUP
                                                                   : QD_SHOW_UNINSTALL_PREFERENCES_STATE;
}

Next begin(SingleProductSession& session) {
    session.setQDState(firstState(session));
    announceStart(session);
    return Next::GoOn;
}

Next checkOSComponents(SingleProductSession& session) {
    if (!checkForOSComponents(*session.productData)) {
        raiseSessionError(session, PanelErrorCode::OSComponentMissing);
        return Next::Wait;
    }
    return goOnIn(session, session.productData->isUpdateOperation ? QD_INITIALIZE_SETUP : QD_SHOW_PII_STATE);
}

Next explainAutoUpdates(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    const bool updates = product.installState == InstallState::UpdateAvailable || product.isAppUpdate();
    if (!updates || product.isHiddenProduct() || !isAutoUpdateInfoDue(product))
        return goOnIn(session, QD_INITIALIZE_SETUP);

    session.setQDState(QD_SHOWING_AUTO_UPDATE_INFO_DIALOG_STATE);
    showAutoUpdateInfoDialog({kExecuteQDProductStateMachine, session});
    return Next::Wait;
}

Next noteAutoUpdatesExplained(SingleProductSession& session) {
    saveAutoUpdateInfoSeen();
    return goOnIn(session, QD_INITIALIZE_SETUP);
}

// The start of the set-up process, and the wait for the session's turn.

void handleRefusedElevation(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    const std::string code = std::to_string(static_cast<int>(PanelErrorCode::AdminPrivilegeFailed));
    reportOutcomeToQMHome(product, HomePanelStatus::kAdminPrivilegeFailed);
    sendNotification(kCancelQDProductOperation, session);
    sendProductDeploymentEvent(
        product,
        {.eventType = errorEventType(session.workflowType), .errorType = "AdminPrivilegeFailed", .errorCode = code});
    sendAnalytics({.eventCode = "ZELM_RESOURCE_ERROR", .errorCode = code, .productSession = session.shared()});
}

Next initializeSetup(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    product.showWaitingProgressNoCancel();
    session.setQDState(QD_INITIALIZING_SETUP);

    const bool unattended = product.isUpdateOperation;
    const auto failure = channelOf(session).startSetup(
        findSetupProgram(),
        {.shouldShowPrompt = !unattended, .ignoreSelfService = unattended && product.isHiddenProduct()});
    if (!failure) return goOnIn(session, QD_CHECK_FOR_CONFLICTING_PROCESS_STATE);

    if (*failure == PanelErrorCode::AdminPrivilegeFailed) {
        handleRefusedElevation(session);
    } else {
        raiseSessionError(session, *failure);
    }
    return Next::Wait;
}

Next checkConflicts(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    session.setQDState(QD_CHECKING_FOR_CONFLICTING_PROCESS_STATE);
    checkConflictingProcesses(session);
    if (product.updatePending || product.isHiddenProduct()) return Next::GoOn;

    product.showWaitingProgressNoCancel();
    showConflictingProcessWarning(session);
    return Next::Wait;
}

void showQueued(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    if (!product.updatePending) sendNotification(kRefreshProductsArrayList);
    if (isInstall(session)) session.markOlderVersionsBusy();
    if (!product.updatePending || getUIVersion() != "1") product.showWaitingProgress();
}

Next enqueue(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    session.setQDState(QD_WAITING_IN_INSTALLATION_QUEUE_STATE);
    // It runs in the turn of the session that it serves.
    if (session.removesOlderVersion()) return goOnIn(session, QD_CREATE_TVB_SESSION_STATE);

    if (isUninstall(session)) sendUninstallStartAnalytics(session);
    showQueued(session);
    if (isInstall(session)) product.prepareReferencedProducts(&session, ReferenceSequence::Pre);
    if (!product.updatePending && !product.installedAsReference) sendProductContextToUI(product.key);

    // A run that lost its set-up process during its turn still has the turn, and the queue will not call it again.
    const bool hasTurn = session.inSessionQueue;
    session.addJobToSessionQueue();
    if (isInstall(session)) product.prepareReferencedProducts(&session, ReferenceSequence::Post);
    return hasTurn ? Next::GoOn : Next::Wait;
}

Next dequeue(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    if (product.installedAsReference) sendProductContextToUI(product.key);
    if (isUninstall(session)) {
        product.setUninstallProgressPercent(0);
    } else {
        product.setProgressPercent(0, /*cancelEnabled=*/false, /*updateHeader=*/true);
    }
    session.joinHeaderBarQueue();
    if (!isUninstall(session)) return goOnIn(session, QD_START_APP_MANIFEST_DOWNLOAD_STATE);

    moduleManager().container.disableQuit(/*force=*/true);
    return goOnIn(session, QD_CREATE_TVB_SESSION_STATE);
}

// The operation.

std::string selectPackageServiceURL() {
    const bool useCdn = globalData().features.isUseCdnUrlEnabled();
    return globalData().applyHostRedirections(useCdn ? configuration().PackageServiceUrl
                                                     : configuration().PackageServiceUrl_KQZ);
}

/// The set-up process fetches the manifest itself, and needs only to be told from where.
Next startManifestDownload(SingleProductSession& session) {
    session.setQDState(QD_DOWNLOADING_APP_MANIFEST_STATE);
    if (isInstall(session)) {
        reportEvent(session, "ZELM_DL_START", {{"ZELM_QD_QDFAILOVER", "No"}});
    } else {
        reportEvent(session, "ZELM_APPS_UPDATE_DL_START");
        reportEvent(session, "ZELM_APPS_UPDATE_INSTALL_START");
    }
    session.packageServiceUrl = selectPackageServiceURL();
    return goOnIn(session, QD_CREATE_TVB_SESSION_STATE);
}

Next takeDownloadedManifest(SingleProductSession& session) {
    const DownloadableFile& manifest = session.manifestFile;
    const auto path = FileUtils::appendCheckedName(manifest.localFilePath, manifest.localFileName);
    if (!path || !FileUtils::exists(*path)) {
        log.info("Error in downloading Application JSON!");
        return goOnIn(session, QD_START_APP_MANIFEST_DOWNLOAD_STATE);
    }
    session.manifestPath = *path;
    return goOnIn(session, QD_CREATE_TVB_SESSION_STATE);
}

Next startOperation(SingleProductSession& session) {
    if (!channelOf(session).isConnected()) return goOnIn(session, QD_INITIALIZE_SETUP);
    startQDProductOperation(session);
    return Next::Wait;
}

Next retryOperation(SingleProductSession& session) {
    if (!channelOf(session).isConnected()) return goOnIn(session, QD_INITIALIZE_SETUP);
    session.setQDState(QD_PERFORMING_PRODUCT_OPERATIONS_STATE);
    controlProductOperation(session, ProgressAction::Retry);
    return Next::Wait;
}

void showOperationDone(const SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    if (isUninstall(session)) {
        if (!session.appUpdate) product.setUninstallProgressPercent(100);
    } else if (session.hasUpdatesAfterInstall()) {
        product.setProgressPercent(session.removalStartPercent(), /*cancelEnabled=*/false, /*updateHeader=*/true);
        product.updateHeaderBar(HeaderBarActivity::InstallingOrUpdating, session.removalStartPercent());
    } else {
        product.setProgressPercent(kAlmostDonePercent, /*cancelEnabled=*/false, /*updateHeader=*/true);
    }
}

void sendOperationCompleteAnalytics(SingleProductSession& session) {
    if (isInstall(session)) {
        reportEvent(session, "ZELM_EXTRACT_END");
        reportEvent(session, "ZELM_INSTALL_END");
    } else {
        reportEvent(session, "ZELM_APPS_UPDATE_SUCCESS");
    }
}

Next noteInstalled(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    product.justInstalled = true;
    product.installedOnMachine = true;
    product.installState = InstallState::Installed;
    sendOperationCompleteAnalytics(session);
    session.writePrefMigrationFile();
    return goOnIn(session, QD_FINALIZE_PRODUCT_OPERATIONS_STATE);
}

void sendUninstallCompleteAnalytics(SingleProductSession& session) {
    session.productData->justInstalled = false;
    reportEvent(session, "ZELM_APPS_UNINSTALL_END");
    if (!session.appUpdate) session.productData->clearHeaderBar();
    moduleManager().container.enableQuit();
}

Next completeOperation(SingleProductSession& session) {
    session.operationCompleted = true;
    showOperationDone(session);
    if (!isUninstall(session)) return noteInstalled(session);
    sendUninstallCompleteAnalytics(session);
    return goOnIn(session, QD_TERMINATE_TVB_SESSION_STATE);
}

Next leaveSetup(SingleProductSession& session) {
    channelOf(session).quitSetup();
    if (std::exchange(session.setupErrorPending, false) && !isCancelled(session)) {
        // The error is on show, and the user's retry or cancel decides the rest.
        session.lastProgressType = QDProgressType::None;
        session.removeJobFromSessionQueue();
        return Next::Wait;
    }
    const bool replacesOlderVersions = isInstall(session) && session.operationCompleted && !isCancelled(session) &&
                                       !session.skipsLongSteps && !session.olderVersions.empty();
    return goOnIn(session, replacesOlderVersions ? QD_UNINSTALL_OLD_VERSIONS_STATE : QD_CLOSE_PRODUCT_SESSION_STATE);
}

// The removal of older versions, and the repair of whatever that took from the new one.

Next startRemovingOlderVersions(SingleProductSession& session) {
    session.collectOlderVersionsToRemove();
    if (session.olderVersions.empty()) return goOnIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);

    session.setQDState(QD_UNINSTALLING_OLD_VERSIONS_STATE);
    session.productData->updateHeaderBar(HeaderBarActivity::Removing, session.removalStartPercent());
    session.productData->setProgressPercent(session.removalStartPercent(), /*cancelEnabled=*/false,
                                            /*updateHeader=*/false);
    return Next::GoOn;
}

Next removeNextOlderVersion(SingleProductSession& session) {
    if (isCancelled(session)) return goOnIn(session, QD_TERMINATING_TVB_SESSION_STATE);
    if (session.hasOlderVersionLeft()) {
        session.uninstallNextOlderVersion();
        return Next::Wait;
    }
    session.setQDState(QD_INITIALIZE_SETUP_FOR_REPAIR);
    session.unmarkOlderVersionsBusy(/*keepMode=*/true);
    return Next::GoOn;
}

Next initializeSetupForRepair(SingleProductSession& session) {
    session.setQDState(QD_INITIALIZING_SETUP_FOR_REPAIR);
    const auto failure = channelOf(session).startSetup(findSetupProgram(), {});
    return goOnIn(session, failure ? QD_CLOSE_PRODUCT_SESSION_STATE : QD_CREATE_TVB_SESSION_STATE_FOR_REPAIR);
}

// The end.

Next closeProductSession(SingleProductSession& session) {
    if (!channelOf(session).isIdle()) channelOf(session).quitSetup();
    session.removeJobFromSessionQueue();
    return waitIn(session, QD_CLOSING_PRODUCT_SESSION_STATE, kCloseWQDSession);
}

Next performState(SingleProductSession& session) {
    switch (session.qdState()) {
        case QD_DEFAULT_STATE: return begin(session);
        case QD_CHECK_FOR_REQD_OS_COMPONENTS_STATE: return checkOSComponents(session);
        case QD_SHOW_UNINSTALL_PREFERENCES_STATE:
            return waitIn(session, QD_SHOWING_UNINSTALL_PREFERENCES_STATE, kUninstallShowAppPrefDialog);
        case QD_SHOWING_UNINSTALL_PREFERENCES_STATE: return goOnIn(session, QD_INITIALIZE_SETUP);
        case QD_SHOW_PII_STATE: return waitIn(session, QD_SHOWING_PII_STATE, kShowPII);
        case QD_SHOW_APP_UPDATE_PROMPT_STATE:
            return waitIn(session, QD_SHOWING_APP_UPDATE_PROMPT_STATE, kCheckForAppUpdate);
        case QD_SHOW_PREV_VERSION_PROMPT_STATE:
            return waitIn(session, QD_SHOWING_PREV_VERSION_PROMPT_STATE, kCheckForPreviousVersion);
        case QD_SHOW_CURRENT_VERSION_UPDATE_CONFIRMATION_DIALOG_STATE:
            return waitIn(session, QD_SHOWING_CURRENT_VERSION_UPDATE_CONFIRMATION_DIALOG,
                          kShowCurrentVersionUpdateConfirmationDialog);
        case QD_SHOW_AUTO_UPDATE_INFO_DIALOG_STATE: return explainAutoUpdates(session);
        case QD_SHOWING_AUTO_UPDATE_INFO_DIALOG_STATE: return noteAutoUpdatesExplained(session);

        case QD_INITIALIZE_SETUP: return initializeSetup(session);
        case QD_CHECK_FOR_CONFLICTING_PROCESS_STATE: return checkConflicts(session);
        case QD_CHECKING_FOR_CONFLICTING_PROCESS_STATE: return goOnIn(session, QD_ENQUEUE_FOR_INSTALLATION_STATE);
        case QD_ENQUEUE_FOR_INSTALLATION_STATE: return enqueue(session);
        case QD_WAITING_IN_INSTALLATION_QUEUE_STATE: return dequeue(session);

        case QD_START_APP_MANIFEST_DOWNLOAD_STATE: return startManifestDownload(session);
        case QD_DOWNLOADING_APP_MANIFEST_STATE: return takeDownloadedManifest(session);
        case QD_CREATE_TVB_SESSION_STATE: return waitIn(session, QD_CREATING_TVB_SESSION_STATE, createQDTVBSession);
        case QD_CREATING_TVB_SESSION_STATE: return goOnIn(session, QD_START_PRODUCT_OPERATIONS_STATE);
        case QD_START_PRODUCT_OPERATIONS_STATE: return startOperation(session);
        case QD_RETRY_PRODUCT_OPERATIONS_STATE: return retryOperation(session);
        case QD_PRODUCT_OPERATIONS_COMPLETE_STATE: return completeOperation(session);
        case QD_FINALIZE_PRODUCT_OPERATIONS_STATE:
            reportEvent(session, "ZELM_APPS_INSTALL_COMPLETE");
            return goOnIn(session, QD_PRODUCT_OPERATIONS_FINALIZED_STATE);
        case QD_PRODUCT_OPERATIONS_FINALIZED_STATE:
            moduleManager().container.enableQuit();
            return goOnIn(session, QD_TERMINATE_TVB_SESSION_STATE);
        case QD_TERMINATE_TVB_SESSION_STATE:
            return waitIn(session, QD_TERMINATING_TVB_SESSION_STATE, terminateQDTVBSession);
        case QD_TERMINATING_TVB_SESSION_STATE: return leaveSetup(session);

        case QD_UNINSTALL_OLD_VERSIONS_STATE: return startRemovingOlderVersions(session);
        case QD_UNINSTALLING_OLD_VERSIONS_STATE: return removeNextOlderVersion(session);
        case QD_INITIALIZE_SETUP_FOR_REPAIR: return initializeSetupForRepair(session);
        case QD_CREATE_TVB_SESSION_STATE_FOR_REPAIR:
            return waitIn(session, QD_CREATING_TVB_SESSION_STATE_FOR_REPAIR, createQDTVBSession);
        case QD_CREATING_TVB_SESSION_STATE_FOR_REPAIR: return goOnIn(session, QD_PRODUCT_INSTALL_REPAIR_STATE);
        case QD_PRODUCT_INSTALL_REPAIR_STATE: startQDProductRepairOperation(session); return Next::Wait;
        case QD_TERMINATE_TVB_SESSION_STATE_FOR_REPAIR:
            return waitIn(session, QD_TERMINATING_TVB_SESSION_STATE_FOR_REPAIR, terminateQDTVBSession);
        case QD_TERMINATING_TVB_SESSION_STATE_FOR_REPAIR:
            channelOf(session).quitSetup();
            return goOnIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);

        case QD_CLOSE_PRODUCT_SESSION_STATE: return closeProductSession(session);
        case QD_CLOSING_PRODUCT_SESSION_STATE: completeProductSession(session); return Next::Wait;

        // Whoever ends one of these waits sets the next state.
        case QD_SHOWING_PII_STATE:
        case QD_SHOWING_APP_UPDATE_PROMPT_STATE:
        case QD_SHOWING_PREV_VERSION_PROMPT_STATE:
        case QD_SHOWING_CURRENT_VERSION_UPDATE_CONFIRMATION_DIALOG:
        case QD_INITIALIZING_SETUP:
        case QD_APP_MANIFEST_DOWNLOAD_COMPLETE_STATE:
        case QD_PERFORMING_PRODUCT_OPERATIONS_STATE:
        case QD_PRODUCT_OPERATIONS_CANCELING_STATE:
        case QD_INITIALIZING_SETUP_FOR_REPAIR:
        case QD_REPAIRING_PRODUCT_INSTALL_STATE: break;
    }
    return Next::Wait;
}

}  // namespace

void runStateMachine(SingleProductSession& session) {
    while (performState(session) == Next::GoOn) {
    }
}

}  // namespace orvane::Pellworth::qd
