#include "core/commands/sessions/SessionRelatedEventCommand.h"

#include "catalog/product/ProductSessionData.h"
#include "core/Notifications.h"
#include "core/vo/RequestSource.h"
#include "core/vo/SessionNotificationVo.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "panel/ProductWorkflows.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/Notifications.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionWalk.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"
#include "ui/ProxyDialogueVo.h"
#include "ui/events/ProductClicks.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"SessionRelatedEventCommand"};

enum class Handler { Start, Stop, Quit, Cancel, CloseErrorStates, RetryRecoverable };

void handleSessionStart() {
    log.trace("SESSION_START_NOTIFICATION_CMD command received.");
    moduleManager().container.disableSignOut();
}

void handleSessionStop() {
    log.trace("SESSION_CLOSE_NOTIFICATION_CMD command received.");
    moduleManager().container.enableSignOut();

    // The reload takes up the waiting requests at its end.
    if (runDeferredRefresh()) return;
    sendNotification(kProcessInputDownloadRequest);
    sendNotification(kInstallationComplete);
}

bool isAnythingToClose() {
    if (!allSessions().areAllSessionsIdle()) return true;
    log.trace("All apps sessions are already closed.");
    return false;
}

/// The home panel ends its own sessions.
void cancelSession(const Session& session) {
    ProductSessionData& product = *session.productData;
    if (hasOpenOperation(product) && product.source != RequestSource::kHomePanel) handleCancelClickAction(product);
}

void handleSessionsCancelInitiate() {
    log.trace("SESSIONS_CANCEL_INITIATE_CMD command received.");
    if (!isAnythingToClose()) return;
    forEachSession(productSessions(), cancelSession);
    forEachSession(updateSessions(), cancelSession);
}

/// Unlike a plain cancel, a quit does not wait for the removal of an older version, which may take long or hang. The
/// machine that drives a run knows which of its steps a quit stops.
void quitProductSession(SingleProductSession& session) {
    if (!session.isRemovingOlderVersion()) return cancelSession(session);
    // Its product is not busy. It belongs to the run that it serves, and the home panel's runs go on.
    if (session.productData->source == RequestSource::kHomePanel) return;
    sendNotification(session.isQDSession() ? kCancelQDProductOperation : kEndUninstallWorkflow, session);
}

void handleSessionsQuitInitiate() {
    log.trace("SESSIONS_QUIT_INITIATE_CMD command received.");
    // Also with no session to close: a load that is still running would start some at its end.
    productSessions().closing = true;
    updateSessions().closing = true;
    if (!isAnythingToClose()) return;
    forEachSession(productSessions(), quitProductSession);
    forEachSession(updateSessions(), cancelSession);
    // The home panel's runs go on, but one that waits for proxy credentials would wait for good.
    cancelProxyDialog();
    // Nobody will answer them now, and one may be all that keeps its product busy.
    sendNotification(kFlushPopupQueue);
}

void closeProductSessionInError(SingleProductSession& session) {
    if (!session.productData->isBusy || session.runStatus == RunStatus::Running) return;
    if (session.isQDSession()) return sendNotification(kCancelQDProductOperation, session);
    if (!session.isUninstallWorkflow()) return sendNotification(kProductCancelClicked, session);

    if (session.uninstallState() == UninstallState::UNINSTALLING) {
        session.setUninstallState(UninstallState::UNISTALL_CANCEL_ERROR_SESSIONS);
    }
    sendNotification(kEndUninstallWorkflow, session);
}

void closeUpdateSessionInError(SingleUpdateSession& session) {
    if (!session.productData->isBusy || session.runFlag == UpdateRunFlag::Running) return;
    sendNotification(kUpdateSessionCancel, SessionNotificationVo{session.shared()});
}

void closeErrorStateSessions() {
    forEachSession(productSessions(), closeProductSessionInError);
    forEachSession(updateSessions(), closeUpdateSessionInError);
}

void retryProductSession(SingleProductSession& session) {
    if (session.runStatus != RunStatus::Interrupted && session.runStatus != RunStatus::Recoverable) return;
    if (session.isQDSession()) return sendNotification(kHandleQDErrorRetry, session);
    sendNotification(kProductRetryButtonClicked, std::string(session.productData->key));
}

void retryUpdateSession(SingleUpdateSession& session) {
    if (session.runFlag == UpdateRunFlag::AutoRetrying) sendNotification(kHandleUpdateErrorRetry, session);
}

void retryAutoRecoverableSessions() {
    log.trace("RETRY_AUTO_RECOVERABLE_SESSIONS_CMD command received.");
    forEachSession(productSessions(), retryProductSession);
    forEachSession(updateSessions(), retryUpdateSession);
}

}  // namespace

SessionRelatedEventCommand::SessionRelatedEventCommand()
    : BaseCommand({{kSessionStart, Handler::Start},
                   {kSessionStop, Handler::Stop},
                   {kSessionsQuitInitiate, Handler::Quit},
                   {kSessionsCancelInitiate, Handler::Cancel},
                   {kCloseErrorStateSessions, Handler::CloseErrorStates},
                   {kRetryAutoRecoverableSessions, Handler::RetryRecoverable}}) {}

void SessionRelatedEventCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Start: return handleSessionStart();
        case Handler::Stop: return handleSessionStop();
        case Handler::Quit: return handleSessionsQuitInitiate();
        case Handler::Cancel: return handleSessionsCancelInitiate();
        case Handler::CloseErrorStates: return closeErrorStateSessions();
        case Handler::RetryRecoverable: return retryAutoRecoverableSessions();
    }
}

}  // namespace orvane::Pellworth
