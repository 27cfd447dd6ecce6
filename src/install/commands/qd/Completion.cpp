// The end of a session whose native session has been closed.

#include "catalog/Notifications.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/SessionRequestVo.h"
#include "home/HomePanelStatus.h"
#include "host/VostrelBLManager.h"
#include "install/commands/qd/QDMachine.h"
#include "installer/database/TVBDBInterface.h"
#include "panel/FeatureShortcuts.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/ProductsSessionProxy.h"
#include "ui/InstallationCompleteRequest.h"
#include "ui/Notifications.h"
#include "updates/Notifications.h"
#include "updates/UpdateDescriptions.h"

namespace orvane::Pellworth::qd {
namespace {

// Reports the dependencies first and the product last; only the product's event lets follow-ups
// run. The list is copied because handling an event may change it during the loop, and entries
// whose product is gone are skipped.
void announceDone(const SingleProductSession& session) {
    const char* eventType = operationName(session.workflowType);
    for (const auto& entry : std::vector(session.productData->pendingEntries)) {
        if (const ProductPtr dependency = entry.lock()) {
            sendProductDeploymentEvent(*dependency, {.eventType = eventType, .skipFollowUps = true});
        }
    }
    sendProductDeploymentEvent(*session.productData, {.eventType = eventType});
}

// Runs for a cancelled or failed uninstallation as well, so that quitting is enabled again and the
// flags are cleared in any case. Only the closing announcement depends on the operation having
// completed.
void concludeUninstall(const SingleProductSession& session) {
    // An app update that removes an older version has a parent session waiting, which is told by
    // key that this part is over.
    if (session.appUpdate && session.notifyParentOnClose) handOffOlderVersionUninstall(session.parentSessionKey);
    moduleManager().container.enableQuit();
    session.productData->resetOperationState(/*clearUninstallFlags=*/true);
    resolveAndRefreshProductList();
    if (session.operationCompleted) announceDone(session);
}

void notifyDesktop(const SingleProductSession& session, bool asUpdate) {
    sendNotification(kInstallationComplete,
                     InstallationCompleteRequest{
                         .product = session.productData,
                         .notificationType = asUpdate ? "UPDATE_INSTALL_NOTIFICATIONS" : "APP_INSTALL_NOTIFICATIONS"});
}

void showInstalled(const SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    const ProductDefinition& definition = *product.definition;
    log.trace("Sending State Complete to UI.");
    product.clearHeaderBar();
    // Asks the installer database now that the product is installed. An empty answer shows the
    // product as installed but not launchable.
    product.launchPath =
        TVBDBInterface().getProductLaunchPath(definition.code, definition.version, definition.platform);
    reportOutcomeToQMHome(product, HomePanelStatus::kCompleted);
    product.showInstallComplete(/*launchable=*/!product.launchPath.empty(), /*notify=*/!session.previousVersionListed);
}

void concludeSuccess(const SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    showInstalled(session);
    if (product.isUpdateOperation || !session.previousVersionListed) {
        notifyDesktop(session, product.isUpdateOperation || isUpdate(session));
    }

    // Both flags are cleared before the list is resolved again, so that it no longer sees the
    // finished product as one that is replacing or updating another.
    product.replacesInstalledVersion = false;
    product.updatesInstalledVersion = false;
    // A run that ended before their removal has left them marked.
    session.unmarkOlderVersionsBusy(/*keepMode=*/true);
    resolveAndRefreshProductList();
    if (fetchUpdateDescriptions()) sendNotification(kRefreshProductsArrayList);

    // Only a product with an action list has anything to run after its installation.
    if (!product.actionListId.empty()) sendNotification(kPerformPostInstallActions, product);
    if (session.previousVersionListed) notifyDesktop(session, isUpdate(session));
    announceDone(session);
}

/// The row goes back to its install state, unless it shows an error that is still to be decided.
void restoreRow(const SingleProductSession& session) {
    // For an install, a pending setup error alone keeps the row as it is. For the other workflows,
    // the row is kept only if a retry has been requested as well.
    if (isInstall(session)) {
        if (!session.setupErrorPending) session.productData->refreshProductMode(/*notify=*/false);
        session.unmarkOlderVersionsBusy(/*keepMode=*/false);
    } else if (!session.retryRequested || !session.setupErrorPending) {
        session.productData->refreshProductMode(/*notify=*/true);
    }
    sendNotification(kRefreshProductsArrayList);
}

void conclude(SingleProductSession& session) {
    if (isUninstall(session)) return concludeUninstall(session);
    // An installed product never has its row put back to the install state. If its run was
    // stopped, the success steps are left out too.
    if (session.productData->justInstalled) {
        if (session.runStatus == RunStatus::Running) concludeSuccess(session);
        return;
    }
    // When the application is closing, the row is left alone, but the session is still reset.
    if (!productSessions().closing) restoreRow(session);
    // removeSession() and restart() still read the session key, the workflow type and the retry
    // flags after this, so the reset must leave them intact.
    session.resetSession();
}

void removeSession(const SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    globalData().productListRefreshPending = true;
    session.leaveHeaderBarQueue();
    // Tells a later attempt whether a previous version was listed; after a successful installation
    // the product keeps its own value.
    if (!product.justInstalled) product.previousVersionRequested = session.previousVersionListed;
    product.isBusy = false;
    // Comes last because the key is taken from the session. The session object is still read by
    // completeProductSession() afterwards, so its caller must keep it alive.
    productSessions().removeSession(session.nativeSession.sessionKey);
}

/// Turns to the other installer: through another platform of the product, else through the build of its base version.
ProductPtr failOver(const ProductPtr& product) {
    if (product->fallBackToNonQDPlatform()) return product;

    // The order matters: the apps are disabled first, then the list is resolved without them, and
    // only then is the build looked up. If none is found, the same product is tried again.
    disableQDApps(product->definition->code);
    resolveAndRefreshProductList();
    if (ProductPtr build = fallbacktoNonQDGMBuild(*product)) return build;
    log.warn("%s: Could not fallback to PLOV on fatal error!", product->definition->displayName);
    return product;
}

void restartInstall(ProductSessionData& product) {
    // The user may have answered the error by choosing another folder.
    if (product.preferences) product.preferences->installLocation = globalSession().prodPreferences.installLocation;
    product.installAnalyticsFlag = true;
    sendNotification(kInitDownloadWorkflow, product);
}

void restart(const SingleProductSession& session) {
    const ProductPtr& product = session.productData;
    log.trace("Started new session for %s on retry of fatal error.", product->definition->displayName);
    // With failOver unset, the retry uses the same product. Otherwise an install may start from a
    // different build than the one that failed.
    const ProductPtr build = session.failOver ? failOver(product) : product;
    switch (session.workflowType) {
        case QD_INSTALL_WORKFLOW: return restartInstall(*build);
        case QD_UPDATE_WORKFLOW: return sendNotification(kInitKTRUpdateSession, SessionRequestVo{.product = product});
        case QD_UNINSTALL_WORKFLOW: return sendNotification(kInitUninstallWorkflow, *product);
    }
}

}  // namespace

// Concludes the run, removes its session and then either starts a new one or clears the product's
// operation state. The old session must be gone before restart(), as the new one is for the same
// product.
void completeProductSession(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    // With a retry requested, the product stays marked busy while the run is concluded;
    // removeSession() clears the mark just before the restart.
    if (!session.retryRequested) {
        product.isBusy = false;
        session.unmarkOlderSameBaseVersions();
    }
    conclude(session);
    removeSession(session);

    if (session.retryRequested) {
        restart(session);
    } else {
        // Skipped on a retry, because the state now belongs to the session just requested.
        // Uninstall flags are cleared only after an uninstallation.
        product.resetOperationState(/*clearUninstallFlags=*/isUninstall(session));
    }
    // Sent last in both cases, so receivers find the old session already removed.
    sendNotification(kSessionStop);
}

}  // namespace orvane::Pellworth::qd
