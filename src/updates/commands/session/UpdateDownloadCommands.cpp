#include "updates/commands/session/UpdateDownloadCommands.h"

#include "catalog/product/ProductSessionData.h"
#include "core/vo/SessionNotificationVo.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "sessions/SessionRecords.h"
#include "ui/ProxyDialogueVo.h"
#include "ui/errors/DownloadErrorVo.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/commands/session/UpdateSessionSteps.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateDownloadCommands"};

using enum UpdateState;

enum class Handler { Start, Progress, Cancel, Error };

void startUpdatesDownload(SingleUpdateSession& session) {
    log.trace("START_UPDATES_DOWNLOAD command received.");
    sendUpdateAnalytics(session, {.eventCode = "ZELM_APPS_UPDATE_DL_START"});
    VostrelIL::getInstance().performSessionJob(session.getStartUpdateDownloadNativeArguments());
}

void cancelCurrentUpdateDownload(SingleUpdateSession& session) {
    log.trace("CANCEL_CURRENT_UPDATE_DOWNLOAD command received.");
    sendUpdateAnalytics(session, {.eventCode = "ZELM_APPS_UPDATE_DL_CANCEL"});
    VostrelIL::getInstance().performSessionJob(session.getCancelNativeArguments());
}

bool isDownloadComplete(const XMLParser& output) {
    return output.text("//output/downloadComplete") == "true";
}

void showProgress(SingleUpdateSession& session, std::uint64_t bytes) {
    const int percent = session.computeDownloadProgress(bytes).percent;
    if (session.start.updateAfterInstall) {
        sendNotification(kUpdateAfterInstallDLProgress, {session.productData, percent});
    } else if (session.state == DOWNLOADING && session.runFlag == UpdateRunFlag::Running) {
        session.productData->setProgressPercent(percent, /*cancelEnabled=*/true, /*updateHeader=*/true);
    }
    log.trace("Current download progress for session id %s = %d", session.nativeSession.sessionKey, percent);
}

void handleUpdateDownloadProgress(const SessionNotificationVo& event) {
    log.trace("HANDLE_UPDATE_DOWNLOAD_PROGRESS command received.");
    const auto session = sessionOf(event, log);
    if (!session) return;
    if (session->state == CLOSING || session->state == CANCEL_DOWNLOAD || !session->productData->isBusy) {
        return log.warn("Session is not in DOWNLOADING state so ignoring the download progress.");
    }

    const XMLParser output = XMLParser::fromString(event.text);
    if (errorInProgressData(output)) {
        log.info("Error received in download progress for session id = %s", session->nativeSession.sessionKey);
        return sendNotification(kHandleUpdateError, event.text);
    }
    if (isDownloadComplete(output)) return sendNotification(kUpdateDownloadComplete, event);
    showProgress(*session, progressNumber(output.text("//output/bytesDownloaded")));
}

/// The session goes back to its start, and waits there for the dialog's answer.
void handleProxyAuthenticationError(SingleUpdateSession& session, const BaseErrorVo& error) {
    // Once the answer goes to somebody else, only the row can offer the retry.
    const auto leaveToRetry = [waiting = std::weak_ptr(session.shared()), shown = error]() mutable {
        const auto run = waiting.lock();
        if (run && run->state == ACQUIRE_ELEVATION) failUpdate(*run, shown, "DownloadError", shown.errCode);
    };
    raiseProxyDialog({.cancelNotification = {kHandleUpdateErrorCancel, session},
                      .continueNotification = {kHandleUpdateErrorRetry, session},
                      .globalError = false,
                      .onDisplaced = leaveToRetry});
    leaveQueues(session);
    session.reset();
}

void handleUpdateDownloadError(const SessionNotificationVo& event) {
    log.trace("HANDLE_UPDATE_DOWNLOAD_ERROR command received.");
    const auto session = sessionOf(event, log);
    if (!session) return;
    session->leaveHeaderBarQueue();
    if (session->state == CLOSE_SESSION || session->state == CLOSING) {
        return log.info("Session is closing down. So, ignoring download errors in this case");
    }
    // The download has ended, which is all that the cancel was waiting for.
    if (session->state == CANCEL_DOWNLOAD) return finishCancel(*session);

    DownloadErrorVo error;
    error.initFromErrorXml(event.text);
    error.errTitle = failedOperationTitle(/*isUpdate=*/true);
    if (error.errCategory == ErrCategory::AuthProxy) {
        handleProxyAuthenticationError(*session, error);
    } else {
        failUpdate(*session, error, "DownloadError", error.errCode);
    }
    moduleManager().container.enableSignOut();
}

}  // namespace

UpdateDownloadCommands::UpdateDownloadCommands()
    : BaseCommand({{kStartUpdatesDownload, Handler::Start},
                   {kHandleUpdateDownloadProgress, Handler::Progress},
                   {kCancelCurrentUpdateDownload, Handler::Cancel},
                   {kHandleUpdateDownloadError, Handler::Error}}) {}

void UpdateDownloadCommands::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Start: return startUpdatesDownload(notification.body<SingleUpdateSession>());
        case Handler::Progress: return handleUpdateDownloadProgress(notification.body<SessionNotificationVo>());
        case Handler::Cancel: return cancelCurrentUpdateDownload(notification.body<SingleUpdateSession>());
        case Handler::Error: return handleUpdateDownloadError(notification.body<SessionNotificationVo>());
    }
}

}  // namespace orvane::Pellworth
