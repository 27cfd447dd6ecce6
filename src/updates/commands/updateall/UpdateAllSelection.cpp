#include "updates/commands/updateall/UpdateAllSelection.h"

#include <algorithm>
#include <set>

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/SessionRequestVo.h"
#include "panel/FeatureShortcuts.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/Notifications.h"
#include "sessions/SessionStates.h"
#include "updates/Notifications.h"
#include "updates/UpdateAllRequest.h"

namespace orvane::Pellworth {
namespace {

using enum QDWorkflowType;

/// The installed version gets an update; any other selected product is installed as a new version.
bool isUpdatedInPlace(const ProductSessionData& product) {
    return product.installState == InstallState::UpdateAvailable;
}

AppAutoUpdatePreference preferenceOf(const ProductSessionData& product) {
    return globalSession().prodPreferences.getAppPreference(product.definition->code);
}

bool choosesToRemoveOld(const UpdateAllRequest& request, const ProductSessionData& product) {
    if (request.kind != UpdateAllKind::CurrentVersions) return false;
    if (request.options.automatic) return preferenceOf(product).removeOlderVersions;
    const auto choice = request.optionChoices.find(OperationOption::RemovePreviousVersions);
    return choice == request.optionChoices.end() || choice->second;
}

ProductList olderVersionsToRemove(const UpdateAllRequest& request) {
    ProductList olderVersions;
    for (const ProductPtr& product : request.products) {
        if (isUpdatedInPlace(*product)) continue;
        std::ranges::copy(product->getOlderVersionsToRemove(choosesToRemoveOld(request, *product)),
                          std::back_inserter(olderVersions));
    }
    return olderVersions;
}

/// The version on the machine that an update changes; a QD patch is a product of its own.
ProductPtr versionChangedBy(const ProductPtr& update) {
    if (!update->isQDInstallerProduct() || !isUpdatedInPlace(*update)) return update;
    const ProductsContainer& products = catalogProducts();
    return products.getProductSession(update->definition->code, products.getInstalledQDVersion(*update));
}

bool contains(const ProductList& products, const ProductPtr& product) {
    return std::ranges::find(products, product) != products.end();
}

ProductList startable(ProductList products, const UpdateAllRequest& request) {
    std::erase_if(products, [&](const ProductPtr& product) {
        return product->isBusy || (request.options.automatic && !preferenceOf(*product).autoUpdatePreference) ||
               (product->isQDInstallerProduct() && catalogProducts().isPatchOfOtherQDVersion(*product));
    });
    return products;
}

void showAsWaiting(const ProductList& products) {
    for (const ProductPtr& product : products) {
        product->updatePending = true;
        product->isBusy = true;
        product->showWaitingProgressNoCancel();
    }
}

/// Makes the product one of the run's; false when the start of another product has taken it meanwhile.
bool enlist(ProductSessionData& product, const UpdateAllRequest& request, bool shownAsWaiting) {
    if (!allSessions().isRunning(request) || (product.isBusy && !shownAsWaiting)) return false;
    product.isBusy = false;
    if (!request.options.automatic) product.updatePending = true;
    product.isUpdateOperation = request.options.automatic;
    return true;
}

void startUpdate(const ProductPtr& product, const UpdateAllRequest& request) {
    sendNotification(kInitKTRUpdateSession, {.product = product, .requestContext = request.context});
}

void startSelected(const ProductPtr& product, const UpdateAllRequest& request) {
    product->requestContext = request.context;
    product->operationOptions = request.optionChoices;
    if (isUpdatedInPlace(*product)) return startUpdate(product, request);
    product->source = RequestSource::kPanel;
    sendNotification(kInitDownloadWorkflow, *product);
}

}  // namespace

bool asksForConfirmation(const ProductSessionData& product) {
    if (isUpdatedInPlace(product) || product.isBusy) return false;
    const FullAppUpdateDialogData& dialog = product.definition->fullAppUpdateDialog;
    return !product.replacesInstalledVersion || (!dialog.doNotShow && dialog.useCurrentVersionUpdateDialogData);
}

void completeSelection(UpdateAllRequest& request) {
    const ProductList olderVersions = olderVersionsToRemove(request);
    for (const ProductList& updates : {catalogProducts().getPatchUpdates(), catalogProducts().getAppUpdates()}) {
        for (const ProductPtr& update : updates) {
            if (contains(request.products, update) || contains(olderVersions, versionChangedBy(update))) continue;
            request.products.push_back(update);
        }
    }
}

void collectConflictingProducts(UpdateAllRequest& request) {
    std::set<ConflictingProcessProduct>& builds = request.context.productList;
    for (const ProductPtr& product : request.patchProducts) {
        builds.merge(product->getConflictingProcessProducts(QD_UPDATE_WORKFLOW));
    }
    for (const ProductPtr& product : request.products) {
        builds.merge(product->getConflictingProcessProducts(isUpdatedInPlace(*product) ? QD_UPDATE_WORKFLOW
                                                                                       : QD_INSTALL_WORKFLOW));
    }
    request.olderVersionProducts.clear();
    for (const ProductPtr& product : olderVersionsToRemove(request)) {
        request.olderVersionProducts.merge(product->getConflictingProcessProducts(QD_UNINSTALL_WORKFLOW));
    }
    builds.insert(request.olderVersionProducts.begin(), request.olderVersionProducts.end());
}

void startSessions(const UpdateAllRequest& request) {
    const ProductList products = startable(request.products, request);
    ProductList patches = startable(request.patchProducts, request);
    std::erase_if(patches,
                  [&](const ProductPtr& patch) { return patch->updateCompleted || contains(products, patch); });

    // The first version of the user interface shows every row as waiting before the first session starts.
    const bool shownAsWaiting = getUIVersion() == "1";
    if (shownAsWaiting) {
        showAsWaiting(products);
        showAsWaiting(patches);
        sendNotification(kRefreshProductsArrayList);
    }
    for (const ProductPtr& product : products) {
        if (enlist(*product, request, shownAsWaiting)) startSelected(product, request);
    }
    for (const ProductPtr& patch : patches) {
        if (enlist(*patch, request, shownAsWaiting)) startUpdate(patch, request);
    }
}

}  // namespace orvane::Pellworth
