/*
 * Runs an uninstallation as a state machine whose state lives in the session: a step notification
 * performs the step for the current state, and the next one goes on from the state left behind.
 * The path leads from elevation through the preferences question, the conflict check, the queue
 * and the deployment lock to the documents, which are started one after another. A step that needs
 * an answer sends its request and returns, and the answer comes back as another notification.
 * Progress messages and the end of the run are passed on to functions that change the same session
 * state.
 */
#include "sessions/commands/uninstall/ProductSessionUninstallManager.h"

#include "catalog/Notifications.h"
#include "catalog/product/ProductSessionData.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "sessions/SessionAnalytics.h"
#include "sessions/SingleProductSession.h"
#include "sessions/commands/uninstall/UninstallEnd.h"
#include "sessions/commands/uninstall/UninstallProgress.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "ui/events/WebLinks.h"

namespace orvane::Pellworth {
namespace {

using enum UninstallState;

enum class Handler { Step, Progress, Retry, CheckPassed, CheckLink, End, Closed };

// The state is set before the notification goes out, because the handler of the next step reads it
// from the session. Completion takes a different notification, since performStep has no case for
// UNINSTALL_COMPLETE and would leave the run hanging.
void advance(SingleProductSession& session, UninstallState state) {
    session.setUninstallState(state);
    sendNotification(state == UNINSTALL_COMPLETE ? kEndUninstallWorkflow : kExecuteProductUninstallWorkflow, session);
}

void acquireElevation(SingleProductSession& session) {
    // Two states lead here, and the waiting display can be cancelled only in PRE_UNINSTALL_STATE.
    if (session.uninstallState() == PRE_UNINSTALL_STATE) {
        session.productData->showWaitingProgress(/*uninstall=*/true);
    } else {
        session.productData->showWaitingProgressNoCancel(/*uninstall=*/true);
    }
    sendNotification(kAcquireAdminElevation, session);
}

void askAboutPreferences(SingleProductSession& session) {
    const InstallerType type = session.getInstallerType();
    // With no installer there is nothing to run. The state is still
    // SHOW_UNINSTALL_PREFERENCES_DIALOG at this point, so the session ends the way a cancel at
    // that dialog does.
    if (type == InstallerType::None) return sendNotification(kEndUninstallWorkflow, session);
    if (type == InstallerType::PLOV && !session.productData->installedProductCodes.empty()) {
        return sendNotification(kUninstallShowAppPrefDialog, session);
    }
    advance(session, CHECK_FOR_CONFLICTING_PROCESS);
}

void checkForConflictingProcesses(SingleProductSession& session) {
    session.productData->showWaitingProgressNoCancel(/*uninstall=*/true);
    // All three answers return to this class: proceed puts the session in the queue, cancel ends
    // the run, and link opens the help page and leaves the state as it is.
    prepareConflictCheck(session,
                         session.productData->getConflictingProcessProducts(QDWorkflowType::QD_UNINSTALL_WORKFLOW),
                         {.proceed = kKOBConflictingProcessCheckSuccess,
                          .cancel = kKOBConflictingProcessCheckCancel,
                          .link = kKOBConflictingProcessLinkClick});
    sendNotification(kCheckForConflictingProcess, session.requestContext);
}

void openConflictHelp(const SingleProductSession& session) {
    reportConflictDialogAction(session.requestContext, "LearnMore");
    openUrlWithSignIn(moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/ConflictProcURL"));
}

void showWaiting(ProductSessionData& product) {
    product.showWaitingProgress(/*uninstall=*/true);
    sendNotification(kRefreshProductsArrayList);
}

void enqueue(SingleProductSession& session) {
    // performStep answers WAIT_UNINSTALL_STATE by acquiring the deployment lock, so this state has
    // to stand before the job joins the queue.
    session.setUninstallState(WAIT_UNINSTALL_STATE);
    showWaiting(*session.productData);
    // After an error the session may still hold its place, and would wait for itself.
    session.releaseQueueJob();
    session.addJobToSessionQueue();
}

void acquireDeploymentLock(SingleProductSession& session) {
    session.setUninstallState(UNINSTALL_ACQUIRE_DEPLOYMENT_LOCK_STATE);
    // An app update removes an older version on behalf of a parent session, so it neither reports
    // a start nor takes a place in the header bar of its own.
    if (!session.appUpdate) {
        sendUninstallStartAnalytics(session);
        session.joinHeaderBarQueue();
    }
    sendNotification(kAcquireDeploymentLock, session);
}

void collectPayloadsToRemove(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    const InstalledCheck installed = product.checkInstalledForLanguage();
    // Starting from empty data keeps a run that comes here again after a retry from listing the
    // payloads of the earlier attempt a second time.
    session.uninstallData = {};
    for (const std::string& code : installed.productCodes) {
        session.uninstallData.addPayload(code, product.localizedProduct->productCode, RemovalReason::Uninstall);
    }
    session.uninstallData.generateDeploymentFiles(session.keepAppPreferences);
}

void prepareDocuments(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    // Quitting stays blocked from here until cancelUninstall, or the handling of a failed
    // document, enables it again.
    moduleManager().container.disableQuit(/*force=*/true);
    // The removal of an older version shows its percentage on the parent's bar, so its own product
    // gets no number.
    product.setUninstallProgressPercent(session.appUpdate ? kUnknownPercent : 0);

    // A PLOV product gets deployment files made from its installed product codes. Other types, and
    // PLOV products installed only as a package, are removed with a document made from the proxy
    // XML.
    if (session.getInstallerType() == InstallerType::PLOV && !product.isInstalledAsPackageOnly()) {
        collectPayloadsToRemove(session);
    } else {
        session.uninstallData.generateUninstallDeploymentXml(product.getProxyXmlPath());
    }
    advance(session, START_UNINSTALL);
}

void startNextDocument(SingleProductSession& session) {
    // Each removed document sets START_UNINSTALL again and leads back here. With two documents
    // this runs three times: twice to start one, and a third time to find none left and complete
    // the run.
    if (!session.uninstallData.hasNextDeploymentFile()) return advance(session, UNINSTALL_COMPLETE);
    sendNotification(kStartInstall, session);
    // Progress is shown only in this state, and a retry or cancel that finds it aborts the
    // installer.
    session.setUninstallState(UNINSTALLING);
}

void resumeDocument(SingleProductSession& session) {
    // While the status is Running, retry ignores further clicks and cancelUninstall leaves the end
    // of the run to the installer's exit.
    session.runStatus = RunStatus::Running;
    if (!session.appUpdate) session.productData->showWaitingProgress(/*uninstall=*/true);
    sendNotification(kRefreshProductsArrayList);
    sendNotification(kResumeInstall, session);
}

void performStep(SingleProductSession& session) {
    // QD sessions have a state machine of their own, so their uninstall state is not looked at
    // here.
    if (session.isQDSession()) return sendNotification(kExecuteQDProductStateMachine, session);

    switch (session.uninstallState()) {
        case ACQUIRE_ADMIN_ELEVATION:
        case PRE_UNINSTALL_STATE: return acquireElevation(session);
        case SHOW_UNINSTALL_PREFERENCES_DIALOG: return askAboutPreferences(session);
        case CHECK_FOR_CONFLICTING_PROCESS: return checkForConflictingProcesses(session);
        case WAIT_UNINSTALL_STATE: return acquireDeploymentLock(session);
        case PREPARE_UNINSTALL: return prepareDocuments(session);
        case START_UNINSTALL: return startNextDocument(session);
        case UNINSTALLING: return resumeDocument(session);
        // A step that arrives in another state, for instance while the deployment lock is awaited,
        // changes nothing.
        default: return;
    }
}

void retry(SingleProductSession& session) {
    moduleManager().container.disableSignOut();
    // A second click must not abort the run that the first has started.
    if (session.runStatus == RunStatus::Running) return;

    if (session.uninstallState() == PRE_UNINSTALL_STATE) {
        session.runStatus = RunStatus::Running;
        acquireElevation(session);
    } else if (session.uninstallState() == UNINSTALLING) {
        session.runStatus = RunStatus::Running;
        // The abort waits for its answer, so the old attempt is given up before the session queues
        // again. The session cannot simply resume, because the deployment lock was released when
        // the failed document was reported; going back to the queue leads to acquiring it anew.
        abortCurrentInstallation(session);
        enqueue(session);
    }
}

}  // namespace

ProductSessionUninstallManager::ProductSessionUninstallManager()
    : BaseCommand({{kExecuteProductUninstallWorkflow, Handler::Step},
                   {kHandleUninstallProgress, Handler::Progress},
                   {kHandleRetryClicked, Handler::Retry},
                   {kKOBConflictingProcessCheckSuccess, Handler::CheckPassed},
                   {kKOBConflictingProcessCheckCancel, Handler::End},
                   {kKOBConflictingProcessLinkClick, Handler::CheckLink},
                   {kEndUninstallWorkflow, Handler::End},
                   {kUninstallWQDSessionClosed, Handler::Closed}}) {}

void ProductSessionUninstallManager::execute(const Notification& notification) {
    // A session that is already closing ignores steps, clicks and answers, so a late one cannot
    // start it again or end it twice.
    const auto whileOpen = [&](auto handle) {
        auto& session = notification.body<SingleProductSession>();
        if (!session.isClosing()) handle(session);
    };
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Step: return whileOpen(performStep);
        // This body is the message text rather than a session; the session is looked up later by
        // the key inside it.
        case Handler::Progress: return handleProductUninstallProgress(notification.body<std::string>());
        case Handler::Retry: return whileOpen(retry);
        case Handler::CheckPassed: return whileOpen(enqueue);
        case Handler::CheckLink: return whileOpen(openConflictHelp);
        case Handler::End: return whileOpen(cancelUninstall);
        // The session is in its closing state by the time this arrives, so whileOpen would drop
        // the notification and the session would never be removed.
        case Handler::Closed: return handleUninstallSessionClosed(notification.body<SingleProductSession>());
    }
}

}  // namespace orvane::Pellworth
