// Which products the list shows, and in which section.

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "panel/Versions.h"

namespace orvane::Pellworth {
namespace {

enum class Placement {
    Unknown,       ///< the user interface never hears of it
    Unlisted,      ///< it has no row, but can be found by its key
    NewApp,        ///< listed among the new applications
    VersionGroup,  ///< listed in the section of its version group
    Installed,     ///< likewise, unless another version stands for it
};

Placement placeNotApplicable(ProductSessionData& product, bool highest) {
    const bool wouldBeNewApp =
        highest && !product.isBusy && product.shouldShowInNewApps() && product.dependencyKind == DependencyKind::None;
    if (!wouldBeNewApp) return Placement::Unlisted;
    const bool tellsWhy =
        product.hasEligibilityBit(EligibilityBit::OperatingSystem) && !product.isPatchOfInstalledQDVersion();
    return tellsWhy ? Placement::NewApp : Placement::Unknown;
}

Placement place(ProductSessionData& product, bool highest) {
    if (product.isHiddenProduct()) return Placement::Unlisted;
    if (!product.isApplicable()) return placeNotApplicable(product, highest);
    if (product.dependencyKind == DependencyKind::Hidden) return Placement::Unlisted;
    if (product.isBusy) return Placement::VersionGroup;

    const bool onOffer = highest && product.dependencyKind != DependencyKind::Visible && !product.olderSameBaseMarked;
    if (onOffer && product.isOfferedAsUpdate() && !product.justInstalled) return Placement::VersionGroup;
    if (product.isInstalledOrUpdatable() || product.justInstalled || product.replacesInstalledVersion) {
        return Placement::Installed;
    }
    return onOffer && product.shouldShowInNewApps() ? Placement::NewApp : Placement::Unlisted;
}

/// Versions with the same package are one installation. Packages without a code must not all count as the same one.
const std::string& packageOf(const ProductSessionData& product) {
    const LocalizedProduct* languageSet = product.localizedProduct;
    const bool hasCode = languageSet != nullptr && !languageSet->getPrimaryProductCode().empty();
    return hasCode ? languageSet->getPrimaryProductCode() : product.definition->code;
}

ProductList highestOfEachPackage(ProductList products) {
    std::unordered_map<std::string_view, std::string_view> bestVersionByPrimaryCode;
    for (const ProductPtr& product : products) {
        const std::string& version = product->definition->version;
        std::string_view& best = bestVersionByPrimaryCode.try_emplace(packageOf(*product), version).first->second;
        if (compareVersions(best, version) < 0) best = version;
    }
    std::erase_if(products, [&](const ProductPtr& product) {
        return bestVersionByPrimaryCode.at(packageOf(*product)) != product->definition->version;
    });
    return products;
}

void addToVersionGroup(ProductSections& sections, const ProductPtr& product) {
    sections[product->isShownAsNewApp() ? kCurrentVersionSection : kPreviousVersionSection].push_back(product);
}

}  // namespace

ProductSections ProductsContainer::groupProductsIntoSections() {
    ProductSections sections;
    ProductList installed;
    listedProductsByKey_.clear();
    for (const auto& [id, product] : allProdsQorVersionAndSessionsInfo_) {
        const Placement placement = place(*product, isHighestVersion(*product));
        if (placement != Placement::Unknown) fileListedProduct(product);
        if (placement == Placement::NewApp) sections[kNewAppSection].push_back(product);
        if (placement == Placement::VersionGroup) addToVersionGroup(sections, product);
        if (placement == Placement::Installed) installed.push_back(product);
    }

    for (const ProductPtr& product : highestOfEachPackage(std::move(installed))) {
        if (!isSuperseded(*product)) addToVersionGroup(sections, product);
    }

    for (const ProductPtr& patch : getStandAlonePatchProducts()) {
        addToVersionGroup(sections, patch);
        fileListedProduct(patch);
    }
    return sections;
}

/// Whether the row of another version stands for this one.
bool ProductsContainer::isSuperseded(const ProductSessionData& product) const {
    if (product.isQDInstallerProduct()) {
        if (isPatchOfOtherQDVersion(product) && !globalData().updatesSuppressedByAdmin) return true;
        if (product.olderSameBaseMarked) return true;
        if (product.installState == InstallState::UpdateAvailable) {
            const ProductPtr patched = product.getPatchedProduct();
            if (patched && patched->uninstallRequested) return true;
        }
    }
    const ProductPtr updater = product.getUpdater();
    return updater && updater->isApplicable() && !updater->installedOnMachine &&
           updater->isInUninstallVersions(product);
}

void ProductsContainer::fileListedProduct(const ProductPtr& product) {
    listedProductsByKey_[product->key] = product;
}

ProductPtr ProductsContainer::getHiddenProduct(const std::string& key) const {
    const auto entry = listedProductsByKey_.find(key);
    return entry == listedProductsByKey_.end() ? nullptr : entry->second;
}

}  // namespace orvane::Pellworth
