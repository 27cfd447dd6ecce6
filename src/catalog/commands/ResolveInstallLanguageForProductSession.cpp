#include "catalog/commands/ResolveInstallLanguageForProductSession.h"

#include <set>

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/definition/ProductDefinition.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "panel/Languages.h"
#include "panel/Versions.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"LOGGER_RESOLVE_SINGLE_PROD_ID"};

/// What one platform of a product offers for the wanted language.
struct Offer {
    Offer(ProductDefinition& platform, const std::string& wanted)
        : definition(&platform),
          language(getNextBestLanguage(platform, wanted)),
          languageSet(language.empty() ? nullptr : platform.getLocalizedProductForLocale(language)) {}

    ProductDefinition* definition;
    std::string language;
    LocalizedProduct* languageSet;
};

bool isOnMachine(const Offer& offer, InstallerType preferredType) {
    if (offer.languageSet == nullptr) return false;
    LocalizedProduct& set = *offer.languageSet;
    const InstalledCheck check = set.installerType == preferredType ? set.isProductInstalledOnMachine(offer.language)
                                                                    : set.getInstalledProductCodes();
    return check.installed || (set.installerType == InstallerType::PLOV && !set.getRegisteredProductCodes().empty());
}

/// A product stays on its best platform, unless it is installed through a later one only. Returns the language.
std::string choosePlatform(ProductSessionData& product, const std::string& wanted, bool force) {
    // Looking for it in vain on the best platform must not make it forget an installation through a later one.
    const bool justInstalled = product.justInstalled;
    const auto take = [&](const Offer& offer) {
        product.justInstalled = justInstalled;
        product.definition = offer.definition;
        product.setLocalizedProduct(offer.languageSet, globalSession().prodPreferences, force, offer.language != wanted,
                                    offer.language);
    };

    const Offer best(*product.platformDefinitions.front(), wanted);
    take(best);
    if (product.installedOnMachine) return best.language;

    for (size_t i = 1; i < product.platformDefinitions.size(); ++i) {
        const Offer other(*product.platformDefinitions[i], wanted);
        if (isOnMachine(other, best.definition->installerType)) {
            take(other);
            return other.language;
        }
    }
    return best.language;
}

void resolveLanguage(const ResolveLanguageRequest& request) {
    if (!request.product) return log.warn("Invalid prod session in the input. Some error");
    ProductSessionData& product = *request.product;
    if (product.keepsItsLanguage(request.force)) {
        return log.warn("Product is still active. Will not be able to resolve the install lang for it");
    }

    const std::string wanted =
        request.language.empty() ? globalSession().prodPreferences.installLanguage : request.language;
    const std::string chosen = choosePlatform(product, wanted, request.force);
    log.info("* The best language for product (%s) is (%s)***", product.definition->displayName, chosen);
    product.initProductMode();
}

/// The highest version of the catalogue that satisfies the dependency, or null.
const ProductDefinition* findProvider(const LocalizedProduct::Dependency& dependency) {
    const ProductDefinition* best = nullptr;
    for (const ProductPtr& product : globalSession().products->getVersions(dependency.code)) {
        const ProductDefinition* candidate = product->definition;
        if (candidate->baseVersion != dependency.baseVersion) continue;
        const int order = best == nullptr ? 1 : compareVersions(candidate->version, best->version);
        // Of two spellings of one version, the first as text.
        if (order > 0 || (order == 0 && candidate->version < best->version)) best = candidate;
    }
    return best;
}

void resolveDependencies(ProductSessionData& product) {
    if (product.isBusy || product.olderVersionBusy) return;
    product.dependencies.clear();
    if (product.localizedProduct == nullptr) return;

    const auto& declared = product.localizedProduct->dependencies;
    for (const LocalizedProduct::Dependency& dependency : std::set(declared.begin(), declared.end())) {
        if (const ProductDefinition* provider = findProvider(dependency))
            product.dependencies.push_back(provider->id());
    }
    // An update of a dependency shows as an update of the product.
    if (!product.dependencies.empty() && product.installedOnMachine) product.initProductMode();
}

}  // namespace

ResolveInstallLanguageForProductSession::ResolveInstallLanguageForProductSession()
    : BaseCommand({{kResolveInstallLanguageForSingleProduct, Handler::Language},
                   {kResolveDependenciesForSingleProduct, Handler::Dependencies}}) {}

void ResolveInstallLanguageForProductSession::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Language: return resolveLanguage(notification.body<ResolveLanguageRequest>());
        case Handler::Dependencies: return resolveDependencies(notification.body<ProductSessionData>());
    }
}

}  // namespace orvane::Pellworth
