#include "install/commands/qd/QDProductSessionStateManager.h"

#include "install/commands/qd/QDMachine.h"

namespace orvane::Pellworth {
namespace {

enum class Handler { Run, Cancel, CancelConflict, RetryConflict, SetupMessage, NativeSessionClosed, Retry };

void handleNativeSessionClosed(SingleProductSession& session) {
    if (session.qdState() == QDSessionState::QD_CLOSING_PRODUCT_SESSION_STATE) return qd::runStateMachine(session);
    qd::log.warn("Ignoring QD_NATIVE_SESSION_CLOSED notification as we our in state %d!", session.qdState());
}

}  // namespace

QDProductSessionStateManager::QDProductSessionStateManager()
    : BaseCommand({{kExecuteQDProductStateMachine, Handler::Run},
                   {kCancelQDProductOperation, Handler::Cancel},
                   {kCancelQDProductConflictingError, Handler::CancelConflict},
                   {kRetryQDProductConflictingError, Handler::RetryConflict},
                   {kQDSetupMsgHandler, Handler::SetupMessage},
                   {kQDNativeSessionClosed, Handler::NativeSessionClosed},
                   {kHandleQDErrorRetry, Handler::Retry}}) {}

void QDProductSessionStateManager::execute(const Notification& notification) {
    const auto handler = getNotificationId<Handler>(notification);
    qd::log.trace("%s command.", handler == Handler::Retry ? "HANDLE_ERROR_RETRY" : notification.getName());

    const auto session = [&]() -> SingleProductSession& { return notification.body<SingleProductSession>(); };
    switch (handler) {
        case Handler::Run: return qd::runStateMachine(session());
        case Handler::Cancel: return qd::handleCancel(session());
        case Handler::CancelConflict: return qd::answerConflictPopup(session(), "Cancel", kCancelQDProductOperation);
        case Handler::RetryConflict: return qd::answerConflictPopup(session(), "Retry", kHandleQDErrorRetry);
        case Handler::SetupMessage: return qd::handleSetupMessage(notification.body<std::string>());
        case Handler::NativeSessionClosed: return handleNativeSessionClosed(session());
        case Handler::Retry: return qd::handleErrorRetry(session());
    }
}

}  // namespace orvane::Pellworth
