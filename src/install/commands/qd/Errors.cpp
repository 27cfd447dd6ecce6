// How an error stops a run, and how a retry takes it up again.

#include "core/CommandLineProxy.h"
#include "host/VostrelBLManager.h"
#include "install/commands/qd/QDMachine.h"
#include "panel/StatusMessages.h"
#include "sessions/SessionAnalytics.h"
#include "sessions/Withdrawal.h"
#include "ui/errors/GenericFatalErrorVo.h"

namespace orvane::Pellworth::qd {
namespace {

std::string supportLink() {
    const bool isUpdater = commandLine().launchMode() == LaunchMode::ZylUpdater;
    return moduleManager().getLocalizedString(isUpdater ? "$$$/ZELM/Tarnwick/Common/ZylUpdaterErrorLink"
                                                        : "$$$/ZELM/Tarnwick/Common/QDErrorLink");
}

/// The error's details may turn the status into `Recoverable`; such a run keeps the header bar.
void stopRun(SingleProductSession& session, RunStatus status, const ErrorCause& cause) {
    GenericFatalErrorVo error;
    error.customerSupportLink = supportLink();
    session.runStatus = status;
    session.retryRequested = false;
    moduleManager().container.enableSignOut();

    if (!populateErrorDetails(session, error, cause)) session.productData->showError(error);
    session.unmarkOlderVersionsBusy(/*keepMode=*/false);
    if (session.runStatus != RunStatus::Recoverable) session.leaveHeaderBarQueue();
}

std::string codeOf(const ErrorCause& cause) {
    if (const auto* message = std::get_if<SetupMessage>(&cause)) return message->errorCodeText;
    return std::to_string(static_cast<int>(std::get<PanelErrorCode>(cause)));
}

/// Nobody is asked about an older version that could not be removed, and the new one goes on to its end. The failure is
/// still reported; a cancelled removal has not failed.
void endFailedRemoval(SingleProductSession& session, const ErrorCause& cause) {
    if (!isCancelled(session)) {
        const std::string code = codeOf(cause);
        sendProductDeploymentEvent(
            *session.productData,
            {.eventType = errorEventType(session.workflowType), .errorType = code, .errorCode = code});
        sendUninstallErrorAnalytics(session);
    }
    cancelSilently(session);
}

/// The state in which the step that failed is done again.
QDSessionState stepBackForRetry(QDSessionState state) {
    switch (state) {
        case QD_SHOWING_UNINSTALL_PREFERENCES_STATE:
        case QD_SHOWING_PII_STATE:
        case QD_SHOWING_APP_UPDATE_PROMPT_STATE:
        case QD_SHOWING_PREV_VERSION_PROMPT_STATE: return QD_DEFAULT_STATE;
        case QD_INITIALIZING_SETUP: return QD_INITIALIZE_SETUP;
        case QD_DOWNLOADING_APP_MANIFEST_STATE: return QD_START_APP_MANIFEST_DOWNLOAD_STATE;
        case QD_PERFORMING_PRODUCT_OPERATIONS_STATE: return QD_RETRY_PRODUCT_OPERATIONS_STATE;
        case QD_CLOSING_PRODUCT_SESSION_STATE: return QD_CLOSE_PRODUCT_SESSION_STATE;
        default: return state;
    }
}

void retryFromCurrentState(SingleProductSession& session) {
    log.trace("handleErrorRetry: Retry event for recoverable error, curr state = %d", session.qdState());
    const bool keptItsTurn = std::exchange(session.runStatus, RunStatus::Running) == RunStatus::Recoverable;
    session.lastResult.errorMessageText.clear();
    session.lastProgressType = QDProgressType::None;
    session.joinHeaderBarQueue();
    session.setQDState(stepBackForRetry(session.qdState()));

    announceStart(session);
    if (isUninstall(session)) moduleManager().container.enableQuit();
    session.productData->showWaitingProgress();

    if (session.qdState() > QD_ENQUEUE_FOR_INSTALLATION_STATE && !keptItsTurn) return session.addJobToSessionQueue();
    sendNotification(kExecuteQDProductStateMachine, session);
}

/// The completion of this session starts the new one.
void retryInNewSession(SingleProductSession& session) {
    session.retryRequested = true;
    resumeIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);
}

/// Whether an error has ended the operation, so that there is none to take up again, whatever the code.
bool hasOperationEnded(const SingleProductSession& session) {
    return session.runStatus != RunStatus::Running &&
           (session.setupErrorPending || session.qdState() == QD_TERMINATING_TVB_SESSION_STATE);
}

}  // namespace

void raiseSessionError(SingleProductSession& session, const ErrorCause& cause) {
    if (session.removesOlderVersion()) return endFailedRemoval(session, cause);
    stopRun(session, RunStatus::Interrupted, cause);
    if (session.runStatus != RunStatus::Recoverable) session.removeJobFromSessionQueue();
}

void raiseSetupMessageError(SingleProductSession& session, const ErrorCause& cause) {
    if (session.removesOlderVersion()) return endFailedRemoval(session, cause);
    session.lastProgressType = QDProgressType::FatalError;
    stopRun(session, RunStatus::Failed, cause);
    if (isCancelled(session)) return;
    session.setupErrorPending = true;
    cancelProductOperation(session);
}

void handleErrorRetry(SingleProductSession& session) {
    if (isCancelled(session) || session.retryRequested) return;
    moduleManager().container.disableSignOut();
    moduleManager().container.clearPinError();

    if (hasOperationEnded(session)) return retryInNewSession(session);
    const QDProgressType type = session.lastProgressType;
    if (type != QDProgressType::None && type != QDProgressType::RecoverableError) {
        return log.warn("handleErrorRetry: Received 'retry' action for invalid QD progress state %d", type);
    }
    if (session.runStatus != RunStatus::Running) retryFromCurrentState(session);
}

void handleSetupTerminated(SingleProductSession& session, const SetupMessage& /*message*/) {
    channelOf(session).quitSetup();
    const QDSessionState state = session.qdState();
    const bool needsNoProcess = state < QD_SHOW_AUTO_UPDATE_INFO_DIALOG_STATE ||
                                state == QD_UNINSTALL_OLD_VERSIONS_STATE ||
                                state == QD_UNINSTALLING_OLD_VERSIONS_STATE || state >= QD_CLOSE_PRODUCT_SESSION_STATE;
    if (needsNoProcess) return;
    if (isRepairing(session)) return resumeIn(session, QD_TERMINATING_TVB_SESSION_STATE_FOR_REPAIR);

    // Done, cancelled or failed, the run was only waiting for the process to wind up.
    if (state >= QD_PRODUCT_OPERATIONS_CANCELING_STATE) return resumeIn(session, QD_TERMINATING_TVB_SESSION_STATE);

    withdrawOpenQuestions(session.shared());
    raiseSessionError(session, PanelErrorCode::SetupTerminated);
}

}  // namespace orvane::Pellworth::qd
