#include "updates/commands/session/UpdateErrorHandlingCommands.h"

#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "core/CommandLineProxy.h"
#include "host/VostrelBLManager.h"
#include "ui/errors/GenericFatalErrorVo.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/commands/session/UpdateSessionSteps.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateErrorHandlingCommands"};

enum class Handler { Error, Cancel, Retry, AutoRetry, ConflictRetry, ConflictCancel };

void showGeneralError(const SingleUpdateSession& session, const std::string& errorXml) {
    GenericFatalErrorVo error;
    error.initFromErrorXml(errorXml, FatalErrorKind::UpdateInstallErrorType);
    error.errTitle = failedOperationTitle(/*isUpdate=*/true);
    if (session.start.updateAfterInstall) SingleUpdateSession::getUpdateErrorText(error);
    if (commandLine().launchMode() != LaunchMode::JuvProductInstall) session.productData->showError(error);
}

void handleUpdateError(const std::string& errorXml) {
    log.trace("HANDLE_UPDATE_ERROR_NOTIFICATION command received.");
    const std::string key = XMLParser::fromString(errorXml).text("//output/SessionKey");
    const auto session = updateSessions().getSession(key);
    if (!session) return log.warn("Invalid SingleUpdateSession* for the session id - %s", key);

    session->leaveHeaderBarQueue();
    session->runFlag = UpdateRunFlag::ErrorShown;
    stopWork(*session);
    const bool handled = session->start.updateAfterInstall && reportFailureToParent(*session);
    sendUpdateAnalytics(*session, {.eventCode = "ZELM_APPS_UPDATE_FAIL", .errorType = "GenericError"});
    if (!handled) showGeneralError(*session, errorXml);
    awaitUserDecision(*session);
    moduleManager().container.enableSignOut();
}

void handleUpdateErrorCancel(SingleUpdateSession& session) {
    log.trace("HANDLE_UPDATE_ERROR_CANCEL_NOTIFICATION command received.");
    session.runFlag = UpdateRunFlag::Running;
    session.mode = ContinuationMode::StopRequested;
    session.sendEvent(kExecuteUpdateSessionStateWorker);
}

void resume(SingleUpdateSession& session) {
    if (std::exchange(session.errorShown, false)) session.productData->showWaitingProgress();
    session.continueIn(session.state);
}

void handleUpdateErrorRetry(SingleUpdateSession& session) {
    log.trace("HANDLE_UPDATE_ERROR_RETRY_NOTIFICATION command received.");
    // The home panel may ask at any time, and a session that waits in a queue would take that for its turn.
    if (session.state != UpdateState::ACQUIRE_ELEVATION) return;

    moduleManager().container.disableSignOut();
    moduleManager().container.clearPinError();
    session.productData->isBusy = true;
    session.joinHeaderBarQueue();
    resume(session);
}

void reportConflictAnswer(SingleUpdateSession& session, const char* action) {
    sendUpdateAnalytics(
        session,
        {.eventCode = "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG",
         .eventSubCode = "Update",
         .conflictingProcessDialogAction = action,
         .params = {{"ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG_PROCESSNAME_PVALUE", session.conflictingProcessList}}});
}

void handleUpdateConflictingProcessRetry(SingleUpdateSession& session) {
    log.trace("PRODUCT_CONFLICTING_RETRY_BUTTON_CLICKED command received.");
    moduleManager().container.disableSignOut();
    reportConflictAnswer(session, "Retry");
    sendNotification(kContinueUpdatesInstall, session);
    resume(session);
}

void handleUpdateConflictingProcessCancel(SingleUpdateSession& session) {
    log.trace("PRODUCT_CONFLICTING_CANCEL_BUTTON_CLICKED command received.");
    reportConflictAnswer(session, "Cancel");
    abandonInstallation(session);
    session.productData->showCancellingProgress();
}

}  // namespace

UpdateErrorHandlingCommands::UpdateErrorHandlingCommands()
    : BaseCommand({{kHandleUpdateError, Handler::Error},
                   {kHandleUpdateErrorCancel, Handler::Cancel},
                   {kHandleUpdateErrorRetry, Handler::Retry},
                   {kHandleUpdateErrorAutoRetry, Handler::AutoRetry},
                   {kHandleUpdateConflictingProcessRetry, Handler::ConflictRetry},
                   {kHandleUpdateConflictingProcessCancel, Handler::ConflictCancel}}) {}

void UpdateErrorHandlingCommands::execute(const Notification& notification) {
    const auto session = [&]() -> SingleUpdateSession& { return notification.body<SingleUpdateSession>(); };
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Error: return handleUpdateError(notification.bodyOrDefault<std::string>());
        case Handler::Cancel: return handleUpdateErrorCancel(session());
        case Handler::Retry: return handleUpdateErrorRetry(session());
        case Handler::AutoRetry: return;  // Updates are never retried by themselves.
        case Handler::ConflictRetry: return handleUpdateConflictingProcessRetry(session());
        case Handler::ConflictCancel: return handleUpdateConflictingProcessCancel(session());
    }
}

}  // namespace orvane::Pellworth
