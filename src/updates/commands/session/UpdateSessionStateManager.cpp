#include "updates/commands/session/UpdateSessionStateManager.h"

#include "catalog/Notifications.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"
#include "core/vo/SessionNotificationVo.h"
#include "home/HomePanelStatus.h"
#include "host/VostrelBLManager.h"
#include "installer/VostrelIL.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/SessionRecords.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "ui/InstallationCompleteRequest.h"
#include "ui/Notifications.h"
#include "ui/events/WebLinks.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/commands/session/UpdateSessionSteps.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateSessionStateManager"};

using enum UpdateState;

enum class Handler {
    Execute,
    ConflictCheckPassed,
    Cancel,
    DownloadComplete,
    Closed,
    LockAcquired,
    InstallComplete,
    CancelComplete,
    ConflictLinkClicked,
};

const std::string& nameOf(const SingleUpdateSession& session) {
    return session.productData->definition->displayName;
}

void runWorker(SingleUpdateSession& session) {
    session.sendEvent(kExecuteUpdateSessionStateWorker);
}

/// A step that has failed leaves the session where the failure put it.
void runWorkerAndWaitIn(SingleUpdateSession& session, UpdateState next) {
    runWorker(session);
    if (session.runFlag == UpdateRunFlag::Running) session.moveTo(next);
}

void queueForUpdate(SingleUpdateSession& session) {
    // An update that follows an installation runs within that installation's turn.
    if (session.start.updateAfterInstall) return session.continueIn(COLLECT_UPDATES);

    session.moveTo(UPDATE_QUEUED);
    session.productData->showWaitingProgress();
    log.trace("Queuing %s Update session for update.", nameOf(session));
    sendNotification(kAddJobInSessionQueue, session.queueJob(QueueType::Operation));
    sendProductContextToUI(session.productData->key);
}

void collectUpdates(SingleUpdateSession& session) {
    refreshProductSessionData(*session.productData);
    session.collectUpdates();
    if (session.updateCount() > 0) return session.continueIn(QUEUE_FOR_DOWNLOAD);

    sendNotification(kRemoveJobFromSessionQueue, session.queueJob(QueueType::Operation));
    session.continueIn(CLOSE_SESSION);
}

void queueForDownload(SingleUpdateSession& session) {
    session.moveTo(DOWNLOAD_QUEUED);
    if (!session.start.updateAfterInstall) session.productData->showWaitingProgress();
    log.trace("Queuing %s Update session for download.", nameOf(session));
    sendNotification(kAddJobInSessionQueue, session.queueJob(QueueType::UpdateDownload));
}

void executeWorkflow(SingleUpdateSession& session) {
    if (session.mode != ContinuationMode::Normal) return runWorker(session);

    switch (session.state) {
        case ACQUIRE_ELEVATION:
        case CONFLICT_CHECK:
        case RELEASE_DEPLOY_LOCK:
        case CLOSE_SESSION: return runWorker(session);
        case QUEUE_FOR_UPDATE: return queueForUpdate(session);
        case UPDATE_QUEUED: return session.continueIn(COLLECT_UPDATES);
        case COLLECT_UPDATES: return collectUpdates(session);
        case QUEUE_FOR_DOWNLOAD: return queueForDownload(session);
        case DOWNLOAD_QUEUED: session.joinHeaderBarQueue(); return session.continueIn(START_DOWNLOAD);
        case START_DOWNLOAD: return runWorkerAndWaitIn(session, DOWNLOADING);
        case ACQUIRE_DEPLOY_LOCK: return runWorkerAndWaitIn(session, WAIT_INSTALL);
        case START_INSTALL: return runWorkerAndWaitIn(session, INSTALLING);
        case DOWNLOADING:
        case CANCEL_DOWNLOAD:
        case WAIT_INSTALL:
        case INSTALLING:
        case CANCEL_INSTALL:
        case CLOSING: return;
    }
}

/// An answer that arrives after a cancel must not start the update again.
void onConflictCheckPassed(SingleUpdateSession& session) {
    if (session.state == CONFLICT_CHECK) session.continueIn(QUEUE_FOR_UPDATE);
}

void onCancel(SingleUpdateSession& session) {
    session.mode = ContinuationMode::StopRequested;
    if (session.state == CONFLICT_CHECK) reportConflictDialogAction(session.requestContext, "Cancel");
    runWorker(session);
}

void onConflictLinkClicked(SingleUpdateSession& session) {
    reportConflictDialogAction(session.requestContext, "LearnMore");
    openUrlWithSignIn(moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/ConflictProcURL"));
}

void onDownloadComplete(SingleUpdateSession& session) {
    const std::string& key = session.nativeSession.sessionKey;
    if (session.state != DOWNLOADING) {
        return log.info("Ignoring the Update download complete notification from IL as we are not in DOWNLOADING state "
                        "for session = %s",
                        key);
    }
    sendUpdateAnalytics(session, {.eventCode = "ZELM_APPS_UPDATE_DL_END"});
    if (++session.downloadIndex < session.updateCount()) return session.continueIn(START_DOWNLOAD);

    log.trace("All updates downloaded for this session = %s", key);
    if (!session.start.updateAfterInstall) {
        session.productData->setProgressPercent(UpdateProgress::kHalfway, /*cancelEnabled=*/true,
                                                /*updateHeader=*/true);
    }
    sendNotification(kRemoveJobFromSessionQueue, session.queueJob(QueueType::UpdateDownload));
    session.continueIn(ACQUIRE_DEPLOY_LOCK);
}

void onLockAcquired(SingleUpdateSession& session) {
    const std::string& key = session.nativeSession.sessionKey;
    if (session.state != ACQUIRE_DEPLOY_LOCK && session.state != WAIT_INSTALL) {
        return log.info("Ignoring the deployment lock acquired notification from native as we are not in WAIT_INSTALL "
                        "state for session = %s",
                        key);
    }
    if (const std::string path = session.buildConflictingProcessesXml(); !path.empty()) {
        VostrelIL::getInstance().performSessionJobSync(
            WqdArgs::job(key, "setConflictingProcessData").add("conflictingProcessData", path));
    }
    session.continueIn(START_INSTALL);
}

void markProductUpdated(const SingleUpdateSession& session) {
    ProductSessionData& product = *session.productData;
    if (!session.start.updateAfterInstall) {
        sendNotification(kInstallationComplete,
                         InstallationCompleteRequest{
                             .product = session.productData,
                             .notificationType = product.isUpdateOperation ? "UPDATE_INSTALL_NOTIFICATIONS" : ""});
    }
    product.installedOnMachine = true;
    product.installState = InstallState::Installed;
    product.updateCompleted = true;
    reportOutcomeToQMHome(product, HomePanelStatus::kCompleted);
}

void onInstallComplete(SingleUpdateSession& session) {
    const std::string& key = session.nativeSession.sessionKey;
    if (session.state != INSTALLING) {
        return log.info("Ignoring the Update install complete notification from IL as we are not in INSTALLING state "
                        "for session = %s",
                        key);
    }
    sendUpdateAnalytics(session, {.eventCode = "ZELM_APPS_UPDATE_SUCCESS"});
    if (++session.installIndex < session.updateCount()) return session.continueIn(START_INSTALL);

    log.trace("All updates installed for this session = %s", key);
    markProductUpdated(session);
    leaveQueues(session);
    session.continueIn(RELEASE_DEPLOY_LOCK);

    session.moveTo(CLOSE_SESSION);
    if (!session.start.updateAfterInstall) {
        session.productData->showInstallCompleteAndNotify();
        sendProductDeploymentEvent(*session.productData, {.eventType = "Update"});
    }
    session.sendEvent(kExecuteKTRUpdateWorkflow);
}

void onCancelComplete(SingleUpdateSession& session) {
    if (session.state == CANCEL_DOWNLOAD || session.state == CANCEL_INSTALL) return finishCancel(session);
    log.info("Ignoring the download cancelled notification from IL as we are in %d state", session.state);
}

void onClosed(SingleUpdateSession& session) {
    if (session.state != CLOSING) return;
    ProductSessionData& product = *session.productData;
    const bool afterInstall = session.start.updateAfterInstall;
    log.trace("close notification has come for product %s", nameOf(session));

    // The installation that asked for the update still has to finish with a product that was not updated.
    product.isBusy = afterInstall && !product.updateCompleted && !updateSessions().closing;
    if (!product.updateCompleted) log.trace("update session is removed for product %s", nameOf(session));
    if (!afterInstall) resolveAndRefreshProductList();
    globalData().productListRefreshPending = true;
    session.leaveHeaderBarQueue();
    if (afterInstall) {
        sendNotification(session.start.completionSignal, {.parentSession = session.start.parentSession.lock(),
                                                          .updateFailed = !product.updateCompleted});
    }

    product.updatePending = false;
    product.isUpdateOperation = false;
    const bool stillOffersUpdate = product.installState == InstallState::UpdateAvailable;
    updateSessions().removeSession(session.nativeSession.sessionKey);
    sendNotification(kSessionStop);
    if (afterInstall && stillOffersUpdate && !globalData().shuttingDown) sendNotification(kRefreshProductsArrayList);
}

}  // namespace

UpdateSessionStateManager::UpdateSessionStateManager()
    : BaseCommand({{kExecuteKTRUpdateWorkflow, Handler::Execute},
                   {kUpdateConflictingProcessCheckSuccessful, Handler::ConflictCheckPassed},
                   {kUpdateSessionCancel, Handler::Cancel},
                   {kUpdateDownloadComplete, Handler::DownloadComplete},
                   {kUpdateSessionClosed, Handler::Closed},
                   {kUpdateDeployLockAcquired, Handler::LockAcquired},
                   {kUpdateInstallComplete, Handler::InstallComplete},
                   {kUpdateDownloadCancelled, Handler::CancelComplete},
                   {kUpdateConflictingProcessLinkClick, Handler::ConflictLinkClicked}}) {}

void UpdateSessionStateManager::execute(const Notification& notification) {
    log.trace("UpdateSessionStateManager command received.");
    const auto session = notification.body<SessionNotificationVo>().session.lock();
    if (!session) return log.warn("currNotificationData is NULL!");

    switch (getNotificationId<Handler>(notification)) {
        case Handler::Execute: return executeWorkflow(*session);
        case Handler::ConflictCheckPassed: return onConflictCheckPassed(*session);
        case Handler::Cancel: return onCancel(*session);
        case Handler::DownloadComplete: return onDownloadComplete(*session);
        case Handler::Closed: return onClosed(*session);
        case Handler::LockAcquired: return onLockAcquired(*session);
        case Handler::InstallComplete: return onInstallComplete(*session);
        case Handler::CancelComplete: return onCancelComplete(*session);
        case Handler::ConflictLinkClicked: return onConflictLinkClicked(*session);
    }
}

}  // namespace orvane::Pellworth
