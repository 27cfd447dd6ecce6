#include "panel/ProductWorkflows.h"

#include <utility>
#include <vector>

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "host/ContainerRequests.h"
#include "host/VostrelBLManager.h"
#include "sessions/AllSessionsDataProxy.h"
#include "util/Log.h"
#include "util/NativeLibrary.h"
#include "util/StringUtils.h"
#include "util/SystemUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"KTRGlobalCommonUtils"};

/// Loading a library runs its code, so the catalogue may name one of the system's, but never a path.
bool isSystemLibraryAvailable(const std::string& name) {
    return name.find_first_of("/\\") == std::string::npos && NativeLibrary().load(name);
}

}  // namespace

void resolveAndRefreshProductList() {
    sendNotification(kResolveAllProductsInList, ResolveProductsFlags{.force = true});
    sendNotification(kRefreshProductsArrayList);
}

void refreshProductListWhenIdle() {
    if (!allSessions().areAllSessionsIdle()) return deferUntilSessionsEnd(globalData().productListRefreshPending);
    resolveAndRefreshProductList();
}

void deferUntilSessionsEnd(bool& pendingFlag) {
    // Set first: closing may stop the last session, and that is when the flag is looked at.
    pendingFlag = true;
    sendNotification(kCloseErrorStateSessions);
}

bool runDeferredRefresh() {
    GlobalDataProxy& data = globalData();
    // In the middle of a load, a refresh would cut its walk short or run a second one under it.
    if (data.shuttingDown || globalSession().isLoading() || !allSessions().areAllSessionsIdle()) return false;

    if (std::exchange(data.refreshPending, false)) {
        data.resetPending = true;
        sendNotification(kStartTarnwickWorkflow);
        return true;
    }
    if (std::exchange(data.updatesRefreshPending, false)) {
        globalSession().startUpdatesRefresh({.skipUpdateCheck = true});
    } else if (std::exchange(data.productListRefreshPending, false)) {
        resolveAndRefreshProductList();
    }
    return false;
}

void updateUserProfileTimestamps(bool fetchFeatureData) {
    if (fetchFeatureData) fetchYBNData();
    globalData().stampRefreshTimes();
    if (!allSessions().areAllSessionsIdle()) return deferUntilSessionsEnd(globalData().refreshPending);
    // The load that runs takes the reload up when it ends.
    if (globalSession().isLoading()) {
        globalData().refreshPending = true;
        return;
    }

    globalData().resetPending = true;
    sendNotification(kStartTarnwickWorkflow);
}

void requestExplicitProfileRefresh(RefreshTrigger trigger) {
    globalData().setRefreshTrigger(trigger);
    globalData().explicitProfileRefreshPending = true;
    moduleManager().postToContainer("RefreshUserProfile", "<type>explicit</type>");
}

bool checkForOSComponents(const ProductSessionData& product) {
    const ProductDefinition& definition = *product.definition;
    for (const std::string& name : StringUtils::split(definition.getCustomEntryValue("CheckForOSComponents"), ",")) {
        if (name.empty()) continue;
        log.trace("Checking that required component '%s' for installing %s is available.", name,
                  definition.displayName);
        if (!isSystemLibraryAvailable(name)) {
            log.error("Required component '%s' for installing %s is unavailable!", name, definition.displayName);
            return false;
        }
    }
    return true;
}

bool canInstallWithCurrentRights() {
    return SystemUtils::isUserAnAdmin() || SystemUtils::isUACEnabled() ||
           moduleManager().sendToContainer("isSelfServiceInstallEnabled") == "true";
}

bool launchesAfterInstall(const ProductSessionData& product) {
    return product.actionListId == "WRNX" || product.actionListId == "QM-UI";
}

void refreshProductSessionData(ProductSessionData& product) {
    if (product.preferences && product.installedProductCodes.empty()) {
        const std::string language = product.preferences->installLanguage;
        if (LocalizedProduct* languageSet = product.definition->getLocalizedProductForLocale(language)) {
            InstalledCheck found = languageSet->isProductInstalledOnMachine(language);
            product.installedProductCodes = std::move(found.productCodes);
            product.installedPackageCodes = std::move(found.packageCodes);
        }
    }

    product.updateData.collectChannelsForProduct(product.installedProductCodes);
    if (product.updateData.includedUpdateCount() > 0) {
        product.installState = InstallState::UpdateAvailable;
        product.updateCompleted = false;
    }
}

std::string getProductsCodeVersionList() {
    std::vector<std::string> keys;
    for (const ProductPtr& product : catalogProducts().getInstalledProducts()) {
        keys.push_back(product->definition->id().key());
    }
    return StringUtils::join(keys, ",");
}

}  // namespace orvane::Pellworth
