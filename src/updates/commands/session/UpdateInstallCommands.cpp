#include "updates/commands/session/UpdateInstallCommands.h"

#include "catalog/product/ProductSessionData.h"
#include "core/vo/SessionNotificationVo.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "sessions/SessionRecords.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/UpdateInstallErrorVo.h"
#include "updates/commands/session/UpdateConflictDialog.h"
#include "updates/commands/session/UpdateSessionSteps.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateInstallCommands"};

using enum UpdateState;

enum class Handler { Start, Progress, Cancel, Error, AcquireLock, ReleaseLock, Continue };

void startUpdatesInstall(SingleUpdateSession& session) {
    log.trace("START_UPDATES_INSTALL command received.");
    sendUpdateAnalytics(session, {.eventCode = "ZELM_APPS_UPDATE_INSTALL_START"});
    VostrelIL::getInstance().performSessionJob(session.getStartUpdateInstallNativeArguments());
}

void manageDeploymentLock(const SingleUpdateSession& session, std::string_view operation) {
    VostrelIL::getInstance().performSessionJob(WqdArgs::job(session.nativeSession.sessionKey, operation));
}

void acquireDeploymentLock(const SingleUpdateSession& session) {
    log.trace("ACQUIRE_DEPLOYMENT_LOCK command received.");
    manageDeploymentLock(session, "acquireDeployementLock");  // The layer relies on this spelling.
}

void continueUpdatesInstall(const SingleUpdateSession& session) {
    log.trace("CONTINUE_UPDATES_INSTALL command received.");
    VostrelIL::getInstance().performSessionJob(session.getContinueNativeArguments());
}

void cancelCurrentUpdateInstall(const SingleUpdateSession& session) {
    log.trace("CANCEL_CURRENT_UPDATE_INSTALL command received.");
    const VostrelIL& layer = VostrelIL::getInstance();
    if (session.state == CANCEL_INSTALL) {
        // The session is about to be closed, so the layer must have stopped by the time this returns.
        layer.performSessionJobSync(session.getCancelNativeArguments());
    } else {
        layer.performSessionJob(session.getCancelNativeArguments());
    }
}

bool isInstallComplete(const XMLParser& output) {
    return output.text("//output/installComplete") == "true";
}

void showProgress(const SingleUpdateSession& session, int percentOfCurrent) {
    ProductSessionData& product = *session.productData;
    const int percent = session.computeInstallProgress(percentOfCurrent);
    if (session.start.updateAfterInstall) {
        sendNotification(kUpdateAfterInstallILProgress, {session.productData, percent});
    } else {
        // A cancel only keeps the next update from being installed.
        const bool moreToCome = session.installIndex + 1 < session.updateCount();
        product.setProgressPercent(percent, /*cancelEnabled=*/moreToCome, /*updateHeader=*/true);
    }
    log.trace("Current update install progress for product %s = %d", product.definition->displayName, percent);
}

void handleUpdateInstallProgress(const SessionNotificationVo& event) {
    log.trace("HANDLE_UPDATE_INSTALL_PROGRESS command received.");
    const auto session = sessionOf(event, log);
    if (!session) return;

    const XMLParser output = XMLParser::fromString(event.text);
    const bool failed = errorInProgressData(output);
    const bool complete = isInstallComplete(output);
    if (session->state == CANCEL_INSTALL && (failed || complete)) return finishCancel(*session);
    if (session->state != INSTALLING) {
        return log.warn("Session is in %d state, ignoring install progress.", session->state);
    }

    if (failed) {
        log.warn("Error received in update install progress for product  = ");
        return sendNotification(kHandleUpdateError, event.text);
    }
    if (complete) return sendNotification(kUpdateInstallComplete, event);
    showProgress(*session, static_cast<int>(progressNumber(output.text("//output/percentage"))));
}

void handleConflictingProcesses(SingleUpdateSession& session, const XMLParser& output) {
    ProductSessionData& product = *session.productData;
    if (product.isUpdateOperation) {
        abandonInstallation(session);
        return product.showCancellingProgress();
    }
    session.errorShown = true;
    getConflictingProcessListStr(session, output.text("//output/conflicting_process"));
    product.updateHeaderBar(HeaderBarActivity::InstallingOrUpdating, kUnknownPercent);
}

void handleFailure(SingleUpdateSession& session, const XMLParser& output) {
    UpdateInstallErrorVo error(session.getCurrentInstallUpdateRefId());
    error.processInstallErrors(output);
    session.leaveHeaderBarQueue();
    failUpdate(session, error, "InstallationError", error.installerErrorCode);
}

void handleErrorAfterCancel(SingleUpdateSession& session, bool isConflict) {
    if (isConflict) {
        sendNotification(kCancelCurrentUpdateInstall, session);
    } else {
        log.warn("Ignoring installation error as user has cancelled the installation");
    }
    finishCancel(session);
}

void handleUpdateInstallError(const SessionNotificationVo& event) {
    log.trace("HANDLE_UPDATE_INSTALL_ERROR command received.");
    const auto session = event.session.lock();
    if (!session) return log.warn("SingleUpdateSession* in notification Data is NULL!");

    const XMLParser output = XMLParser::fromString(event.text);
    const bool isConflict = output.text("//output/errorType") == "ConflictingProcessError";
    if (session->state == INSTALLING) {
        isConflict ? handleConflictingProcesses(*session, output) : handleFailure(*session, output);
    } else if (session->state == CANCEL_INSTALL) {
        handleErrorAfterCancel(*session, isConflict);
    } else {
        log.warn("Ignoring installation error as we are in %d state", session->state);
    }
    moduleManager().container.enableSignOut();
}

}  // namespace

UpdateInstallCommands::UpdateInstallCommands()
    : BaseCommand({{kStartUpdatesInstall, Handler::Start},
                   {kHandleUpdateInstallProgress, Handler::Progress},
                   {kCancelCurrentUpdateInstall, Handler::Cancel},
                   {kHandleUpdateInstallError, Handler::Error},
                   {kAcquireUpdateDeployLock, Handler::AcquireLock},
                   {kReleaseUpdateDeployLock, Handler::ReleaseLock},
                   {kContinueUpdatesInstall, Handler::Continue}}) {}

void UpdateInstallCommands::execute(const Notification& notification) {
    const auto session = [&]() -> SingleUpdateSession& { return notification.body<SingleUpdateSession>(); };
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Start: return startUpdatesInstall(session());
        case Handler::Progress: return handleUpdateInstallProgress(notification.body<SessionNotificationVo>());
        case Handler::Cancel: return cancelCurrentUpdateInstall(session());
        case Handler::Error: return handleUpdateInstallError(notification.body<SessionNotificationVo>());
        case Handler::AcquireLock: return acquireDeploymentLock(session());
        case Handler::ReleaseLock: return manageDeploymentLock(session(), "releaseCurrentDeploymentLock");
        case Handler::Continue: return continueUpdatesInstall(session());
    }
}

}  // namespace orvane::Pellworth
