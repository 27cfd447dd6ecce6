#include "updates/commands/session/UpdateSessionStateWorker.h"

#include "catalog/product/ProductSessionData.h"
#include "core/vo/SessionNotificationVo.h"
#include "sessions/Notifications.h"
#include "sessions/Withdrawal.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/commands/session/UpdateConflictDialog.h"
#include "updates/commands/session/UpdateSessionSteps.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateSessionStateWorker"};

using enum UpdateState;

void checkConflictingProcesses(SingleUpdateSession& session) {
    const ProductSessionData& product = *session.productData;
    // Update-all and the installation have made the check already.
    if (product.updatePending || session.start.updateAfterInstall) {
        return session.sendEvent(kUpdateConflictingProcessCheckSuccessful);
    }

    RequestContextVo& request = session.requestContext;
    request.productList = product.getConflictingProcessProducts(QDWorkflowType::QD_UPDATE_WORKFLOW);
    request.continueNotification = session.deferEvent(kUpdateConflictingProcessCheckSuccessful);
    request.cancelNotification = session.deferEvent(kUpdateSessionCancel);
    request.linkNotification = session.deferEvent(kUpdateConflictingProcessLinkClick);
    request.titleText = updateConflictTitle(product);
    request.unattended = false;
    nameProductInCheck(request, product);
    attachDialogEvent(request, {.eventSubCode = "Update", .updateSession = session.shared()});
    sendNotification(kCheckForConflictingProcess, request);
}

/// An installation that is under way is left to finish, unless it waits for an answer about conflicting processes.
void cancelInstallation(SingleUpdateSession& session) {
    sendUpdateAnalytics(session, {.eventCode = "ZELM_APPS_UPDATE_INSTALL_CANCEL"});
    session.productData->showFinishingProgress();
    if (session.errorShown) return abandonInstallation(session);
    session.moveTo(CANCEL_INSTALL);
}

void cancelUpdateSession(SingleUpdateSession& session) {
    ProductSessionData& product = *session.productData;
    withdrawOpenQuestions(session.shared());

    switch (session.state) {
        case CANCEL_DOWNLOAD:
        case CLOSE_SESSION:
        case CLOSING: return;
        case START_DOWNLOAD:
        case DOWNLOADING:
            product.showCancellingProgress();
            sendNotification(kCancelCurrentUpdateDownload, session);
            return session.moveTo(CANCEL_DOWNLOAD);
        case INSTALLING:
        case CANCEL_INSTALL: return cancelInstallation(session);
        case RELEASE_DEPLOY_LOCK: break;
        case DOWNLOAD_QUEUED:
        case WAIT_INSTALL:
            if (!session.start.updateAfterInstall) product.showCancellingProgress();
            break;
        default: product.showCancellingProgress();
    }
    leaveQueues(session);
    session.moveTo(CLOSE_SESSION);
}

void runStep(SingleUpdateSession& session) {
    ProductSessionData& product = *session.productData;
    switch (session.state) {
        case ACQUIRE_ELEVATION:
            product.showWaitingProgressNoCancel();
            return sendNotification(kAcquireElevationToUpdate, session);
        case CONFLICT_CHECK: product.showWaitingProgressNoCancel(); return checkConflictingProcesses(session);
        case START_DOWNLOAD: return sendNotification(kStartUpdatesDownload, session);
        case ACQUIRE_DEPLOY_LOCK:
            if (!session.start.updateAfterInstall) product.showWaitingProgress();
            return sendNotification(kAcquireUpdateDeployLock, session);
        case START_INSTALL: return sendNotification(kStartUpdatesInstall, session);
        case RELEASE_DEPLOY_LOCK: return sendNotification(kReleaseUpdateDeployLock, session);
        case CLOSE_SESSION: sendNotification(kCloseUpdateSession, session); return session.moveTo(CLOSING);
        default: return;
    }
}

}  // namespace

UpdateSessionStateWorker::UpdateSessionStateWorker() : BaseCommand(kExecuteUpdateSessionStateWorker) {}

void UpdateSessionStateWorker::execute(const Notification& notification) {
    log.trace("UpdateSessionStateWorker command received.");
    const auto session = sessionOf(notification.body<SessionNotificationVo>(), log);
    if (!session) return;
    if (!session->productData->isBusy) {
        return log.warn("Session with id (%s) is not active. So, nothing to execute",
                        session->nativeSession.sessionKey);
    }

    if (session->mode == ContinuationMode::StopRequested) {
        cancelUpdateSession(*session);
        session->mode = ContinuationMode::Normal;
    }
    runStep(*session);
}

}  // namespace orvane::Pellworth
