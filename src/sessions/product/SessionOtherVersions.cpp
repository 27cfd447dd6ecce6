#include <algorithm>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "install/Notifications.h"
#include "panel/FeatureShortcuts.h"
#include "panel/Versions.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"fallbacktoNonQDGMBuild"};

bool isInstalled(const ProductSessionData& product) {
    return product.installedOnMachine || product.justInstalled;
}

}  // namespace

void SingleProductSession::collectOlderVersionsToRemove() {
    olderVersions = findOlderVersionsToRemove();
    olderVersionIndex = -1;
}

ProductList SingleProductSession::findOlderVersionsToRemove() const {
    const ProductDefinition& definition = *productData->definition;
    const bool removeOld = removeOldVersionsOption.checked;
    if (definition.inCurrentVersionGroup && isQM2015UpdateWorkflowEnabled() && removeOld && !previousVersionListed) {
        return productData->getRemovablePreviousVersions();
    }
    if (!appUpdate) return {};
    if (definition.fullAppUpdateDialog.useCurrentVersionUpdateDialogData) {
        return removeOld ? productData->getRemovablePreviousVersions() : ProductList{};
    }
    const ProductPtr latest = productData->getLatestPrevVersionforAppUpdate();
    return latest && latest->isUninstallable ? ProductList{latest} : ProductList{};
}

/// An installed QD version is listed under its highest patch.
ProductList SingleProductSession::getIdleOlderVersionRows() const {
    ProductList rows;
    for (const ProductPtr& older : olderVersions) {
        if (older->isBusy) continue;
        rows.push_back(older->isQDInstallerProduct() ? globalSession().products->getHighestAvailablePatchVersion(older)
                                                     : older);
    }
    return rows;
}

void SingleProductSession::markOlderVersionsBusy() {
    collectOlderVersionsToRemove();
    for (const ProductPtr& row : getIdleOlderVersionRows()) {
        row->olderVersionBusy = true;
        row->showWaitingProgressNoCancel(/*uninstall=*/true);
    }
}

void SingleProductSession::unmarkOlderVersionsBusy(bool keepMode) const {
    for (const ProductPtr& row : getIdleOlderVersionRows()) {
        row->olderVersionBusy = false;
        if (!keepMode) row->refreshProductMode(/*notify=*/true);
    }
}

void SingleProductSession::uninstallNextOlderVersion() {
    if (!hasOlderVersionLeft()) return;
    const ProductPtr older = olderVersions[++olderVersionIndex];
    older->requestContext = requestContext;
    older->source = productData->source;
    older->olderVersionUninstallPending = true;
    sendNotification(kInitOlderVersionUninstall,
                     OlderVersionUninstallRequest{.sessionKey = nativeSession.sessionKey, .productData = older},
                     kAppUpdateType);
}

bool SingleProductSession::removesOlderVersion() const {
    return workflowType == QDWorkflowType::QD_UNINSTALL_WORKFLOW && appUpdate;
}

bool SingleProductSession::isRemovingOlderVersion() const {
    return removesOlderVersion() && productData->uninstallRequested;
}

bool SingleProductSession::isOlderVersionRemovalRunning() const {
    return std::ranges::any_of(productSessions().sessionsByKey(), [this](const auto& entry) {
        const SingleProductSession& removal = *entry.second;
        return removal.appUpdate && removal.notifyParentOnClose && removal.parentSessionKey == nativeSession.sessionKey;
    });
}

void SingleProductSession::markOlderSameBaseVersions() const {
    setNewerSameBaseVersionsHidden(true);
}

void SingleProductSession::unmarkOlderSameBaseVersions() const {
    setNewerSameBaseVersionsHidden(false);
}

void SingleProductSession::setNewerSameBaseVersionsHidden(bool hidden) const {
    const ProductDefinition& own = *productData->definition;
    for (const ProductPtr& product : globalSession().products->getVersions(own.code)) {
        const ProductDefinition& other = *product->definition;
        if (other.isQDPackage() && compareVersions(own.baseVersion, other.baseVersion) == 0 &&
            compareVersions(own.version, other.version) < 0) {
            product->olderSameBaseMarked = hidden;
        }
    }
}

void handOffOlderVersionUninstall(const std::string& parentSessionKey) {
    const auto parent = productSessions().getSession(parentSessionKey);
    if (!parent) return;
    if (!parent->isQDSession()) return sendNotification(kOlderVersionUninstallComplete, *parent);
    // One that was cancelled meanwhile waits for something else.
    if (parent->qdState() == QDSessionState::QD_UNINSTALLING_OLD_VERSIONS_STATE) {
        sendNotification(kExecuteQDProductStateMachine, *parent);
    }
}

ProductPtr fallbacktoNonQDGMBuild(const ProductSessionData& qdProduct) {
    const ProductDefinition& definition = *qdProduct.definition;
    ProductPtr build = globalSession().products->getProductSession(definition.code, definition.baseVersion);
    if (definition.baseVersion.empty() || !build || !build->isApplicable()) {
        log.warn("invalid product session for downloading");
        return nullptr;
    }
    if (build->isBusy || (!build->previousVersionRequested && isInstalled(*build))) {
        log.warn("Product is either already installed or product workflow is already going on %s ",
                 build->definition->displayName);
        if (!build->actionListId.empty() && isInstalled(*build)) {
            log.info("Product is already installed. Executing Post Install actionList id = %s", build->actionListId);
            sendNotification(kPerformPostInstallActions, *build);
        }
        return nullptr;
    }
    if (build->localizedProduct == nullptr || !build->preferences) {
        log.warn("Localized Product or preferences is null. May be no best language is available for this product");
        return nullptr;
    }
    if (productSessions().closing) {
        log.info("Workflow is getting closed. So, no need to init the workflow");
        return nullptr;
    }
    if (!qdProduct.actionListId.empty()) build->actionListId = qdProduct.actionListId;
    return build;
}

}  // namespace orvane::Pellworth
