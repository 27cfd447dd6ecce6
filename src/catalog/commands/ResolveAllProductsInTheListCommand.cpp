#include "catalog/commands/ResolveAllProductsInTheListCommand.h"

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "installer/database/TVBDBInterface.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ResolveAllProductsInTheListCommand"};

void resolveLanguages(const ProductList& products, bool force) {
    // Resolving one version looks at the others, so none may still show its old result.
    for (const ProductPtr& product : products) {
        if (product->keepsItsLanguage(force)) {
            log.warn("Product is still active. Will not be able to resolve the install lang for it");
        } else {
            product->resetLanguageSelection();
        }
    }
    for (const ProductPtr& product : products) {
        sendNotification(kResolveInstallLanguageForSingleProduct, {.product = product, .force = force});
    }
}

void resolveDependencies(ProductsContainer& container) {
    const std::map<std::string, ProductList> versionsByCode = container.versionsByCode();
    for (const auto& [code, versions] : versionsByCode) {
        container.updateHighestVersion(code);
        for (const ProductPtr& product : versions) sendNotification(kResolveDependenciesForSingleProduct, *product);
    }
}

}  // namespace

ResolveAllProductsInTheListCommand::ResolveAllProductsInTheListCommand() : BaseCommand(kResolveAllProductsInList) {}

void ResolveAllProductsInTheListCommand::execute(const Notification& notification) {
    log.info("****Going to resolve the install language for all products ********");
    const TVBDBInterface database;  // keeps one connection open for all the products
    ProductsContainer& container = *globalSession().products;
    resolveLanguages(container.getAllProducts(), notification.bodyOrDefault<ResolveProductsFlags>().force);
    resolveDependencies(container);
    sendNotification(kResolveAllStandalonePatches);
    globalSession().prodPreferences.reloadAutoUpdatePreferences();
}

}  // namespace orvane::Pellworth
