// How a run is cancelled in each state.

#include "install/commands/qd/QDMachine.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionAnalytics.h"
#include "sessions/Withdrawal.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "ui/analytics/AnalyticsEventVo.h"

namespace orvane::Pellworth::qd {
namespace {

const char* phaseInProgress(const SingleProductSession& session) {
    const bool installLeft = session.installPercent < 100;
    if (session.downloadPercent >= 100) return installLeft ? "Install" : "";
    return session.installPercent > 0 && installLeft ? "Both" : "Download";
}

void reportCancelledOperation(SingleProductSession& session) {
    if (session.qdState() < QD_PERFORMING_PRODUCT_OPERATIONS_STATE || session.runStatus != RunStatus::Running) return;
    if (isInstall(session)) {
        sendAnalytics({.eventCode = "ZELM_APPS_QD_CANCEL",
                       .eventSubCode = phaseInProgress(session),
                       .productSession = session.shared()});
    } else if (isUpdate(session)) {
        if (session.downloadPercent < 100) reportEvent(session, "ZELM_APPS_UPDATE_DL_CANCEL");
        reportEvent(session, "ZELM_APPS_UPDATE_INSTALL_CANCEL");
    }
}

/// Where the analytics say that an uninstallation was cancelled; null for a state that is not reported.
const char* uninstallCancelSource(QDSessionState state) {
    switch (state) {
        case QD_SHOW_UNINSTALL_PREFERENCES_STATE:
        case QD_SHOWING_UNINSTALL_PREFERENCES_STATE: return "PrefDialog";
        case QD_INITIALIZE_SETUP:
        case QD_INITIALIZING_SETUP: return "ElevationPrompt";
        case QD_CHECKING_FOR_CONFLICTING_PROCESS_STATE:
        case QD_PERFORMING_PRODUCT_OPERATIONS_STATE: return "ConflictingProcess";
        case QD_ENQUEUE_FOR_INSTALLATION_STATE:
        case QD_WAITING_IN_INSTALLATION_QUEUE_STATE: return "Queue";
        default: return nullptr;
    }
}

/// What a quit stops of a run whose operation has completed. The other steps are quick, and the run finishes.
void stopLongSteps(SingleProductSession& session) {
    if (std::exchange(session.skipsLongSteps, true)) return;
    switch (session.qdState()) {
        // The quit stops the removal itself, and a removal from media that a quit stops never hands back to this run.
        case QD_UNINSTALLING_OLD_VERSIONS_STATE: return resumeIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);
        case QD_CREATING_TVB_SESSION_STATE_FOR_REPAIR:
        case QD_PRODUCT_INSTALL_REPAIR_STATE:
            // The repair has not begun, and its process need not answer anything more.
            channelOf(session).quitSetup();
            return resumeIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);
        case QD_REPAIRING_PRODUCT_INSTALL_STATE: return controlProductOperation(session, ProgressAction::Cancel);
        default: return;
    }
}

void markCancelled(SingleProductSession& session) {
    session.continuationMode = ContinuationMode::StopRequested;
    session.retryRequested = false;
    withdrawOpenQuestions(session.shared());
}

}  // namespace

void handleCancel(SingleProductSession& session) {
    if (isCancelled(session)) return;
    // Once the operation has completed, a quit cancels nothing: it only stops what may take long.
    if (session.operationCompleted && productSessions().closing) return stopLongSteps(session);
    markCancelled(session);
    if (session.qdState() == QD_CHECKING_FOR_CONFLICTING_PROCESS_STATE) {
        reportConflictDialogAction(session.requestContext, "Cancel");
    }
    reportCancelledOperation(session);
    cancelProductOperation(session);
}

void cancelSilently(SingleProductSession& session) {
    markCancelled(session);
    cancelProductOperation(session);
}

void cancelProductOperation(SingleProductSession& session) {
    const QDSessionState state = session.qdState();
    if (const char* source = uninstallCancelSource(state); source != nullptr && isUninstall(session)) {
        sendUninstallCancelAnalytics(session, source);
    }
    if (state < QD_INITIALIZE_SETUP) return resumeIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);

    switch (state) {
        case QD_ENQUEUE_FOR_INSTALLATION_STATE:
        case QD_WAITING_IN_INSTALLATION_QUEUE_STATE:
            session.restoreViewMode();
            return resumeIn(session, QD_TERMINATING_TVB_SESSION_STATE);
        case QD_START_APP_MANIFEST_DOWNLOAD_STATE:
        case QD_CREATE_TVB_SESSION_STATE:
        case QD_START_PRODUCT_OPERATIONS_STATE:
        case QD_PRODUCT_OPERATIONS_COMPLETE_STATE:
            session.restoreViewMode();
            return resumeIn(session, QD_TERMINATE_TVB_SESSION_STATE);
        case QD_DOWNLOADING_APP_MANIFEST_STATE:
            session.restoreViewMode();
            return session.setQDState(QD_TERMINATE_TVB_SESSION_STATE);
        case QD_PERFORMING_PRODUCT_OPERATIONS_STATE:
            session.restoreViewMode();
            session.setQDState(QD_PRODUCT_OPERATIONS_CANCELING_STATE);
            return controlProductOperation(session, ProgressAction::Cancel);
        case QD_UNINSTALLING_OLD_VERSIONS_STATE:
            // The removal goes on in a process of its own, and its end resumes this session, which then stops.
            if (session.isOlderVersionRemovalRunning()) return;
            [[fallthrough]];
        default: return resumeIn(session, QD_TERMINATING_TVB_SESSION_STATE);
    }
}

}  // namespace orvane::Pellworth::qd
