#include "sessions/commands/download/SessionCompletion.h"

#include "catalog/Notifications.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"
#include "home/HomePanelStatus.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "panel/Lookups.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "ui/InstallationCompleteRequest.h"
#include "ui/Notifications.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/PathTokenExpander.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionStateManager"};

constexpr std::string_view kInstallDirToken = "[INSTALLDIR]";

std::string findInstallFolder(const SingleProductSession& session) {
    if (session.getInstallerType() == InstallerType::PLOV) {
        const std::string& code = session.launch.installedProductCode;
        return code.empty() ? std::string() : getProductInstalledDirectory(code);
    }
    const LocalizedProduct* package = session.productData->localizedProduct;
    if (package == nullptr) return {};
    return getNonPLOVInstalledProductInfo(package->packageCode, package->bundleId, package->bundleVersion,
                                          package->fileType)["installDir"];
}

/// Works out the product's launch path, and returns whether it has one.
bool resolveTokenForAppLaunch(SingleProductSession& session) {
    session.productData->launchPath.clear();
    const std::string folder = findInstallFolder(session);
    LaunchInfo& launch = session.launch;
    log.debug("resolveTokenForAppLaunch : prodInstallDir : %s , appLaunchPath :%s ", folder, launch.pathTemplate);
    if (folder.empty() || launch.pathTemplate.empty()) return false;

    launch.resolvedLaunchPath =
        launch.pathTemplate.starts_with(kInstallDirToken)
            ? FileUtils::toNativePath(folder + launch.pathTemplate.substr(kInstallDirToken.size()))
            : expandPathTokens(launch.pathTemplate, launch.processorFamily == 1);
    session.productData->launchPath = launch.resolvedLaunchPath;
    return !launch.resolvedLaunchPath.empty();
}

void notifyDesktop(const ProductPtr& product) {
    InstallationCompleteRequest request{.product = product, .fromProductSession = !product->isUpdateOperation};
    if (product->isUpdateOperation) request.notificationType = "UPDATE_INSTALL_NOTIFICATIONS";
    sendNotification(kInstallationComplete, request);
}

void reportInstallation(const SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    if (product.justInstalled) {
        product.replacesInstalledVersion = false;
        product.updatesInstalledVersion = false;
        sendProductDeploymentEvent(product, {.eventType = "Install"});
    }
    if ((product.justInstalled || product.installedOnMachine) && !product.actionListId.empty()) {
        sendNotification(kPerformPostInstallActions, product);
    }
    if (product.justInstalled && session.previousVersionListed) notifyDesktop(session.productData);
}

void restoreRows(const SingleProductSession& session) {
    session.productData->refreshProductMode(/*notify=*/false);
    session.unmarkOlderVersionsBusy(/*keepMode=*/false);
    sendNotification(kResolveInstallLanguageForSingleProduct,
                     ResolveLanguageRequest{.product = session.productData, .force = true});
    sendNotification(kRefreshProductsArrayList);
}

}  // namespace

void notifyQMHomeInstallComplete(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    reportOutcomeToQMHome(product, HomePanelStatus::kCompleted);
    if (session.showCompleteView && !session.keepProgressView) {
        const bool launchable = resolveTokenForAppLaunch(session);
        product.showInstallComplete(launchable, /*notify=*/!session.previousVersionListed);
    }
    // A previous version has no row of its own until the list is refreshed, and is announced after that.
    if (session.previousVersionListed) {
        product.previousVersionRequested = false;
    } else {
        notifyDesktop(session.productData);
    }
}

void removeClosedSession(SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    // The run may have been given up between the installation and the removal of the older versions.
    if (product.justInstalled) session.unmarkOlderVersionsBusy(/*keepMode=*/true);
    if (session.showCompleteView) {
        product.isBusy = false;
        if (session.refreshListAfterCancel && product.justInstalled) resolveAndRefreshProductList();
    }
    reportInstallation(session);
    log.debug("close notification has come for product ");

    product.resetOperationState(/*clearUninstallFlags=*/session.isUninstallWorkflow());
    if (!product.justInstalled) {
        if (!productSessions().closing) restoreRows(session);
        log.debug("session is removed for product - %s", product.definition->displayName);
    }

    globalData().productListRefreshPending = true;
    session.leaveHeaderBarQueue();
    productSessions().removeSession(session.nativeSession.sessionKey);
    sendNotification(kSessionStop);
}

}  // namespace orvane::Pellworth
