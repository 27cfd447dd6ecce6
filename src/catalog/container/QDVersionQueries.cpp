// How the versions of one QD product relate: those that share a base version are patches of one installation.

#include <algorithm>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "panel/Versions.h"
#include "sessions/ProductsSessionProxy.h"
#include "ui/preferences/ProdPreferences.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductsContainer"};

/// Whether `product` lies in the line of patches that leads up to `patch`.
bool patches(const ProductSessionData& patch, const ProductSessionData& product) {
    const std::string& version = product.definition->version;
    return patch.isQDInstallerProduct() && compareVersions(version, patch.definition->baseVersion) >= 0 &&
           compareVersions(version, patch.definition->version) < 0;
}

bool hasSameBase(const ProductDefinition& a, const ProductDefinition& b) {
    return compareVersions(a.baseVersion, b.baseVersion) == 0;
}

ProductPtr highestPatchOf(const ProductPtr& product, const ProductList& versions, bool applicableOnly) {
    ProductPtr best = product;
    for (const ProductPtr& version : versions) {
        const ProductDefinition& definition = *version->definition;
        if (!definition.isQDPackage() || definition.baseVersion != product->definition->baseVersion) continue;
        if (applicableOnly && !version->isApplicable()) continue;
        if (compareVersions(best->definition->version, definition.version) < 0) best = version;
    }
    return best;
}

}  // namespace

bool ProductsContainer::isPatchOfOtherQDVersion(const ProductSessionData& product) const {
    return std::ranges::any_of(getVersions(product.definition->code), [&](const ProductPtr& other) {
        return other->isApplicable() && patches(*other, product);
    });
}

std::string ProductsContainer::getHighestInstalledQDVersion(const ProductSessionData& product) const {
    for (const ProductPtr& other : getVersions(product.definition->code)) {
        if (patches(*other, product)) return other->definition->version;
    }
    return {};
}

std::shared_ptr<SingleProductSession> ProductsContainer::findBusyQDVersion(const ProductSessionData& product) const {
    const ProductDefinition& own = *product.definition;
    for (const ProductPtr& other : getVersions(own.code)) {
        if (!other->isBusy || !other->isQDInstallerProduct() || !hasSameBase(*other->definition, own)) continue;
        if (compareVersions(other->definition->version, own.version) == 0) continue;
        if (auto session = productSessions().getSessionByProductKey(other->key)) return session;
    }
    return nullptr;
}

ProductPtr ProductsContainer::queryInstalledQDVersion(const ProductSessionData& product) const {
    const ProductDefinition& own = *product.definition;
    for (const ProductPtr& other : ProductList(getVersions(own.code))) {
        const ProductDefinition& patch = *other->definition;
        if (patch.isQDPackage() && hasSameBase(patch, own) && compareVersions(own.version, patch.version) < 0 &&
            getInstallerLibraryBridge().getProductInstallStatus(patch.code, patch.version, patch.platform)) {
            return other;
        }
    }
    return nullptr;
}

std::string ProductsContainer::getInstalledQDVersion(const ProductSessionData& product) const {
    const ProductDefinition& own = *product.definition;
    const std::string language = own.languageForInstallerLibrary(product.chosenLanguage());
    for (const std::string& version :
         getInstallerLibraryBridge().getProductInstalledVersions(own.code, own.platform, language)) {
        const ProductPtr installed = getProductSession(own.code, version);
        if (installed && installed->definition->baseVersion == own.baseVersion) return version;
    }
    return {};
}

ProductPtr ProductsContainer::getHighestAvailablePatchVersion(const ProductPtr& product) const {
    if (product) return highestPatchOf(product, getVersions(product->definition->code), false);
    log.warn("Received NULL Product Session in getHighestAvailablePatchVersion");
    return nullptr;
}

ProductPtr ProductsContainer::getHighestApplicablePatchVersion(const ProductPtr& product) const {
    if (product) return highestPatchOf(product, getVersions(product->definition->code), true);
    log.warn("Received NULL Product Session in getHighestApplicablePatchVersion");
    return nullptr;
}

}  // namespace orvane::Pellworth
