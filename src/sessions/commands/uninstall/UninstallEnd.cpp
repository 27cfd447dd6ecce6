/*
 * Ends an uninstallation from the state it has reached, and removes the session afterwards.
 * cancelUninstall clears the product's flags and chooses the ending: before the installer has
 * started, the display is put back and the native session closed, while later endings also give up
 * the deployment lock and resolve the products again. A running installer is only aborted, and its
 * exit message brings the run back with UNINSTALL_COMPLETE. Closing the native session is answered
 * by a notification that leads to handleUninstallSessionClosed, which takes the session out of the
 * list.
 */
#include "sessions/commands/uninstall/UninstallEnd.h"

#include "catalog/Notifications.h"
#include "catalog/product/ProductSessionData.h"
#include "core/Notifications.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionAnalytics.h"
#include "sessions/SingleProductSession.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/BusinessLock.h"

namespace orvane::Pellworth {
namespace {

using enum UninstallState;

constexpr Milliseconds kPauseAtEnd{10};

/// The newer version on offer goes back to standing in for this one.
void refreshLinkedProduct(const ProductSessionData& product) {
    const ProductPtr newer = product.getUpdater();
    // A newer version that is not applicable, or is installed already, is left as it is.
    if (!newer || !newer->isApplicable() || newer->installState == InstallState::Installed) return;
    newer->refreshProductMode(/*notify=*/true);
    sendNotification(kRefreshProductsArrayList);
}

/// From here on, late messages, answers and clicks leave the session alone.
void closeNativeSession(SingleProductSession& session) {
    session.setState(ProductSessionState::CLOSING_KTR_SESSION_STATE);
    sendNotification(kCloseWQDSession, session);
}

void cancelAtPrompt(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    sendUninstallCancelAnalytics(session,
                                 session.uninstallState() == PRE_UNINSTALL_STATE ? "ElevationPrompt" : "PrefDialog");
    product.showCancellingProgress();
    product.refreshProductMode(/*notify=*/true);
    refreshLinkedProduct(product);
    closeNativeSession(session);
}

void cancelAtConflictCheck(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    // This cancel is reported through the conflict dialog's pending event, not as an uninstall
    // cancel like those at the prompts or in the queue.
    reportConflictDialogAction(session.requestContext, "Cancel");
    product.refreshProductMode(/*notify=*/true);
    if (product.installState == InstallState::UpdateAvailable) sendNotification(kRefreshProductsArrayList);
    refreshLinkedProduct(product);
    closeNativeSession(session);
}

void cancelInQueue(SingleProductSession& session) {
    // handleUninstallSessionClosed resolves the product list again when it finds this state.
    // Without the change, a cancel while the deployment lock was awaited would close the session
    // and leave the list unresolved.
    session.setUninstallState(UNINSTALL_CANCEL_CLICKED);
    sendUninstallCancelAnalytics(session, "Queue");
    session.productData->showCancellingProgress();
    session.releaseQueueJob();
    refreshLinkedProduct(*session.productData);
    closeNativeSession(session);
}

/// Ends a run that has reached the installer. Only one that has removed the product says so.
void endRun(SingleProductSession& session, bool removed) {
    const ProductPtr& product = session.productData;
    // The lock is released ahead of the check for closing sessions, because a run cut short by
    // closing has to give it back as well.
    sendNotification(kReleaseDeploymentLock, session);
    if (productSessions().closing) return pause(kPauseAtEnd);

    product->clearHeaderBar();
    session.releaseQueueJob();
    if (removed) sendAnalytics({.eventCode = "ZELM_APPS_UNINSTALL_END", .productSession = session.shared()});
    // The flag comes from the installer's exit code. After an abort only this product is resolved
    // again; after another ending, the whole list is.
    if (session.uninstallAborted) {
        sendNotification(kResolveInstallLanguageForSingleProduct, {.product = product});
    } else {
        sendNotification(kResolveAllProductsInList, ResolveProductsFlags{.force = false});
    }
    if (!session.appUpdate) sendNotification(kRefreshProductsArrayList);
    closeNativeSession(session);
    if (removed) sendProductDeploymentEvent(*product, {.eventType = "Uninstall"});
    pause(kPauseAtEnd);
}

/// The product stays busy, so that the installer's exit is heard.
void abortInstaller(SingleProductSession& session) {
    // A removal of an older version that its error has ended reported that error, and nobody cancelled it.
    const bool abandoned = session.removesOlderVersion() && session.uninstallState() == UNISTALL_CANCEL_ERROR_SESSIONS;
    if (!abandoned) sendUninstallCancelAnalytics(session, "ConflictingProcess");
    // cancelUninstall has just cleared this flag, and it is set again while the installer's exit
    // is awaited. If there is no exit to wait for, the caller clears it once more.
    if (!productSessions().closing) session.productData->isBusy = true;
    abortCurrentInstallation(session);
    session.productData->showCancellingProgress();
    refreshLinkedProduct(*session.productData);
}

}  // namespace

void cancelUninstall(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    // The flags are cleared before the state is looked at. Progress is shown only while
    // uninstallRequested is set, so messages that an installer still sends during its abort no
    // longer move the bar.
    product.isBusy = false;
    product.justInstalled = false;
    product.uninstallRequested = false;
    withdrawOpenQuestions(session.shared());
    session.leaveHeaderBarQueue();

    switch (session.uninstallState()) {
        case ACQUIRE_ADMIN_ELEVATION:
        case SHOW_UNINSTALL_PREFERENCES_DIALOG:
        case PRE_UNINSTALL_STATE:
        case PREPARE_UNINSTALL:
        case UNINSTALL_CANCEL_CLICKED: cancelAtPrompt(session); break;
        case CHECK_FOR_CONFLICTING_PROCESS: cancelAtConflictCheck(session); break;
        case WAIT_UNINSTALL_STATE:
        case UNINSTALL_ACQUIRE_DEPLOYMENT_LOCK_STATE: cancelInQueue(session); break;
        case UNINSTALLING:
        case UNISTALL_CANCEL_ERROR_SESSIONS:
            abortInstaller(session);
            // This return skips the closing of the session and keeps quitting and signing out
            // disabled, because the installer still has to stop. Its exit is handled as the end of
            // a document, which sets UNINSTALL_COMPLETE and leads back here. After an error no run
            // is under way, so the end follows at once.
            if (session.uninstallState() == UNINSTALLING && session.runStatus == RunStatus::Running) return;
            product.isBusy = false;
            endRun(session, /*removed=*/false);
            break;
        case UNINSTALL_COMPLETE:
            // Both flags are set before the state becomes UNINSTALL_COMPLETE. If an older version
            // fails to be removed, olderVersionRemovalFailed is true, so removed is false and
            // neither the analytics event nor the deployment event of a removal is sent.
            endRun(session, /*removed=*/!session.uninstallAborted && !session.olderVersionRemovalFailed);
            break;
        // In these states only the flags cleared above and the enabling of quit and sign-out below
        // take effect; the session is not closed from here.
        case START_UNINSTALL:
        case CLEAN_PROXY_FOLDER_IF_REQUIRED:
        case CLOSE_KTR_SESSION: break;
    }
    moduleManager().container.enableQuit();
    moduleManager().container.enableSignOut();
}

void handleUninstallSessionClosed(SingleProductSession& session) {
    session.productData->resetOperationState(/*clearUninstallFlags=*/true);
    // The parent session is told by its key, and only when it asked for that, so that it can go on
    // after the older version.
    if (session.appUpdate && session.notifyParentOnClose) handOffOlderVersionUninstall(session.parentSessionKey);
    if (session.uninstallState() == WAIT_UNINSTALL_STATE || session.uninstallState() == UNINSTALL_CANCEL_CLICKED) {
        resolveAndRefreshProductList();
    }
    // Everything that reads the session comes before this line, as the list may hold the last
    // reference to it.
    productSessions().removeSession(session.nativeSession.sessionKey);
    sendNotification(kSessionStop);
}

void abortCurrentInstallation(const SingleProductSession& session) {
    VostrelIL::getInstance().performSessionJobSync(
        WqdArgs::job(session.nativeSession.sessionKey, "abortCurrentInstallation"));
}

}  // namespace orvane::Pellworth
