#include "ui/events/ProductClicks.h"

#include <algorithm>
#include <utility>

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/vo/SessionNotificationVo.h"
#include "core/vo/SessionRequestVo.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/events/UserAction.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionUIEventsHandler"};

/// `eventName` is what the warning calls the click when there is no such product.
ProductPtr clickedProduct(const UserAction& click, std::string_view eventName) {
    ProductPtr product = catalogProducts().getHiddenProduct(click.context());
    if (!product) log.warn("Ignoring %s event as we could not get ProductSessionData", eventName);
    return product;
}

void noteHomeOrigin(ProductSessionData& product, const UserAction& click) {
    if (click.isFromHomePanel()) product.source = RequestSource::kHomePanel;
}

bool isWithoutPendingUpdate(const ProductSessionData& product) {
    return product.installState == InstallState::NotInstalled || product.installState == InstallState::Installed;
}

void startProductSession(ProductSessionData& product, const UserAction& click) {
    if (product.localizedProduct == nullptr) return;
    product.source = click.isFromHomePanel() ? RequestSource::kHomePanel : RequestSource::kPanel;
    sendNotification(kInitDownloadWorkflow, product);
}

void startUpdateSession(const ProductPtr& product) {
    if (product->installState != InstallState::UpdateAvailable) return;
    sendNotification(kInitKTRUpdateSession, SessionRequestVo{.product = product});
}

void handleInstallClickAction(const UserAction& click) {
    const ProductPtr product = clickedProduct(click, "retry");
    if (!product) return;
    log.info("ProductSessionUIEventsHandler::handleInstallClickAction() Got Install click for %s",
             product->definition->displayName);
    if (!isWithoutPendingUpdate(*product) && !product->previousVersionRequested) return;

    AnalyticsEventVo event =
        productEvent(*product, "INGEST_INSTALL_CLICK", product->previousVersionRequested ? "PREVIOUS" : "NEW");
    event.productData = product;
    sendIngestAnalytics(std::move(event));
    startProductSession(*product, click);
}

/// Despite its name, this is the click on "Update".
void handleRetryClickAction(const UserAction& click) {
    const ProductPtr product = clickedProduct(click, "retry");
    if (!product) return;
    noteHomeOrigin(*product, click);

    const bool offersNewVersion = product->isOfferedAsUpdate() &&
                                  product->installState != InstallState::UpdateAvailable && !product->justInstalled;
    if (offersNewVersion) return startProductSession(*product, click);
    startUpdateSession(product);
}

/// Despite its name, this is the click on "Retry" after any error.
void handleRetryUpdateClickAction(const UserAction& click) {
    const ProductPtr product = clickedProduct(click, "retry");
    if (!product) return;
    noteHomeOrigin(*product, click);
    if (!product->uninstallRequested && !product->isApplicable()) return log.warn("Ignoring retry event !");

    if (product->isQDInstallerProduct() || product->uninstallRequested) {
        const auto retry = product->isQDInstallerProduct() ? kHandleQDErrorRetry : kHandleRetryClicked;
        if (const auto session = getSingleProductSession(*product)) sendNotification(retry, *session);
    } else if (isWithoutPendingUpdate(*product)) {
        sendNotification(kProductRetryButtonClicked, click.context());
    } else if (const auto update = getSingleUpdateSession(*product)) {
        sendNotification(kHandleUpdateErrorRetry, *update);
    }
}

void handleCancelClick(const UserAction& click) {
    if (const ProductPtr product = clickedProduct(click, "cancel")) handleCancelClickAction(*product);
}

void handleLaunchAppClickAction(const UserAction& click) {
    log.trace("Received Launch App event.");
    const ProductPtr product = clickedProduct(click, "Launch App");
    if (!product) return;

    AnalyticsEventVo event =
        productEvent(*product, "INGEST_ZELM_LAUNCHAPP", click.argument("actionType") == "row-click" ? "ROW" : "BUTTON");
    event.launchSource = "AppLaunch";
    sendIngestAnalytics(std::move(event));

    noteHomeOrigin(*product, click);
    sendNotification(kLaunchApp, *product);
}

void handleUpdateAllClickAction(const UserAction& /*click*/) {
    sendNotification(kUpdateAll);
}

void handleCancelUpdateAllClickAction(const UserAction& /*click*/) {
    sendNotification(kUpdateQuitButtonYes);
}

void handleInstallAllClickAction(const UserAction& /*click*/) {
    log.info(
        "ProductSessionUIEventsHandler::handleInstallAllClickAction() InstallAll Click command received for All the New Versions ");
    ProductList candidates = catalogProducts().getPreviousVersionUpdates();
    std::erase_if(candidates, [](const ProductPtr& product) { return product->isBusy; });
    if (candidates.empty()) return log.info("No product has available pending New Versions Install.");

    // One request for the rights spares the user a prompt for each product.
    const XMLParser reply = moduleManager().elevation.requestLaunchHelper();
    if (!reply || hasErrorResult(reply)) return log.warn("Failed to launch VPK helper for Install all!");

    for (const ProductPtr& product : candidates) {
        if (!product->isBusy) sendNotification(kInitDownloadWorkflow, *product);
    }
}

struct Component {
    std::string_view mode;
    void (*handler)(const UserAction&);
};

constexpr Component kComponents[]{
    {"download", handleInstallClickAction},
    {"update", handleRetryClickAction},
    {"cancel", handleCancelClick},
    {"retry", handleRetryUpdateClickAction},
    {"launchApp", handleLaunchAppClickAction},
    {"updateAll", handleUpdateAllClickAction},
    {"installAll", handleInstallAllClickAction},
    {"cancelUpdateAll", handleCancelUpdateAllClickAction},
    {"link", [](const UserAction&) {}},
    {"Uninstall", handleUninstallClickAction},
};

}  // namespace

void handleRowClick(const UserAction& click) {
    const std::string mode = click.argument("componentMode");
    const auto* const component = std::ranges::find(kComponents, mode, &Component::mode);
    if (component == std::end(kComponents)) return log.warn("Invalid component mode in click event = %s", mode);
    component->handler(click);
}

void handleUninstallClickAction(const UserAction& click) {
    const ProductPtr product = clickedProduct(click, "uninstall");
    if (!product) return;
    log.info("ProductSessionUIEventsHandler::handleUninstallClickAction() Got Uninstall click for %s",
             product->definition->displayName);
    if (!product->replacesInstalledVersion) return sendNotification(kInitUninstallWorkflow, *product);

    const ProductPtr installed = product->getLatestPrevVersionforAppUpdate();
    if (!installed) return log.warn("Ignoring uninstall event as we could not get ProductSessionData from App Update");
    showRemovalAhead(*installed, *product);
    sendNotification(kInitUninstallWorkflow, *installed);
}

void handleCancelClickAction(ProductSessionData& product) {
    const auto session = getSingleProductSession(product);
    const bool isQD = product.isQDInstallerProduct();
    if (session && session->isUninstallWorkflow()) {
        return sendNotification(isQD ? kCancelQDProductOperation : kEndUninstallWorkflow, *session);
    }
    // The set-up process installs its updates in a product session.
    if (isWithoutPendingUpdate(product) || (product.isApplicable() && isQD)) {
        if (!session) return log.warn("Ignoring cancel event as we could not get Single Product Session Data");
        return sendNotification(kProductCancelClicked, *session);
    }
    if (const auto update = getSingleUpdateSession(product)) {
        sendNotification(kUpdateSessionCancel, SessionNotificationVo{update});
    }
}

void showRemovalAhead(ProductSessionData& installed, ProductSessionData& standIn) {
    const bool wasBusy = std::exchange(installed.isBusy, true);
    standIn.refreshProductMode(/*notify=*/true);
    sendNotification(kRefreshProductsArrayList);
    installed.isBusy = wasBusy;
}

std::shared_ptr<SingleProductSession> getSingleProductSession(const ProductSessionData& product) {
    auto session = productSessions().getSessionByProductKey(product.key);
    if (!session) log.warn("Ignoring cancel event as we couldn't get SingleProductSession!");
    return session;
}

std::shared_ptr<SingleUpdateSession> getSingleUpdateSession(const ProductSessionData& product) {
    auto session = updateSessions().getSessionByProductKey(product.key);
    if (!session) log.warn("Ignoring UI event as we couldn't get SingleUpdateSession!");
    return session;
}

}  // namespace orvane::Pellworth
