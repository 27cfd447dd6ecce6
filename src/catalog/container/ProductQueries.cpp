// The lists that the workflows ask for: what is installed, what has an update, what installs by itself.

#include <algorithm>
#include <iterator>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "panel/Versions.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

bool isListable(const ProductSessionData& product) {
    return product.isApplicable() && product.viewMode && !product.hasViewMode(ViewModeId::NotApplicable);
}

bool isListableOnItsOwn(const ProductSessionData& product) {
    return isListable(product) && product.dependencyKind != DependencyKind::Hidden;
}

bool isPendingAppUpdate(const ProductSessionData& product) {
    return product.isAppUpdate() && !product.justInstalled;
}

bool compareBySortIndex(const ProductPtr& a, const ProductPtr& b) {
    return StringUtils::stringToInt64(a->definition->sortIndex) < StringUtils::stringToInt64(b->definition->sortIndex);
}

ProductList concatenated(ProductList first, const ProductList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The products must come in order of their codes.
ProductList highestOfEachCode(const ProductList& products) {
    ProductList picks;
    for (const ProductPtr& product : products) {
        if (picks.empty() || picks.back()->definition->code != product->definition->code) {
            picks.push_back(product);
        } else if (compareVersions(picks.back()->definition->version, product->definition->version) < 0) {
            picks.back() = product;
        }
    }
    return picks;
}

}  // namespace

/// The predicate must not send anything.
template <typename Predicate>
ProductList ProductsContainer::select(Predicate matches) const {
    ProductList selected;
    for (const auto& [id, product] : allProdsQorVersionAndSessionsInfo_) {
        if (matches(*product)) selected.push_back(product);
    }
    return selected;
}

ProductList ProductsContainer::getAllProducts() const {
    return select([](const ProductSessionData&) { return true; });
}

bool ProductsContainer::hasPatchUpdate(const ProductSessionData& product) const {
    return product.installState == InstallState::UpdateAvailable && !isPatchOfOtherQDVersion(product);
}

ProductList ProductsContainer::getProductsWithUpdates(bool includeHiddenDependencies, InstallerType installerType,
                                                      BusyProducts busy) const {
    ProductList products = select([&](const ProductSessionData& product) {
        if (product.isBusy && busy == BusyProducts::Skip) return false;
        if (!(includeHiddenDependencies ? isListable(product) : isListableOnItsOwn(product))) return false;
        if (installerType != InstallerType::None && installerType != product.definition->installerType) return false;
        if (product.replacesInstalledVersion) return true;
        if (!hasPatchUpdate(product)) return false;
        const ProductPtr updater = product.getUpdater();
        return !(updater && updater->replacesInstalledVersion && updater->isInUninstallVersions(product));
    });
    return concatenated(std::move(products), getStandAlonePatchProducts());
}

ProductList ProductsContainer::getPreviousVersionUpdates() const {
    return select([this](const ProductSessionData& product) {
        if (!isListableOnItsOwn(product) || !product.updatesInstalledVersion || !isHighestVersion(product))
            return false;
        const ProductPtr updater = product.getUpdater();
        return !updater || (!updater->replacesInstalledVersion && !product.justInstalled);
    });
}

ProductList ProductsContainer::getNewAppUpdates() const {
    ProductList products = select([this](const ProductSessionData& product) {
        return isListableOnItsOwn(product) && product.isShownAsNewApp() &&
               (isPendingAppUpdate(product) || (hasPatchUpdate(product) && !product.updateCompleted));
    });
    std::ranges::stable_sort(products, compareBySortIndex);
    return products;
}

ProductList ProductsContainer::getPatchUpdates() const {
    return select([this](const ProductSessionData& product) {
        return isListableOnItsOwn(product) && hasPatchUpdate(product) && !product.updateCompleted &&
               !product.isShownAsNewApp();
    });
}

ProductList ProductsContainer::getAppUpdates() const {
    return select([](const ProductSessionData& product) {
        return isListable(product) && isPendingAppUpdate(product) && !product.isShownAsNewApp();
    });
}

ProductList ProductsContainer::getInstalledProducts() const {
    return concatenated(select([](const ProductSessionData& product) { return product.installedOnMachine; }),
                        getStandAlonePatchProducts());
}

ProductList ProductsContainer::getStandAlonePatchProducts() const {
    ProductList patches;
    std::ranges::copy_if(standAlonePatchProducts_, std::back_inserter(patches), &ProductSessionData::isApplicable);
    return patches;
}

ProductList ProductsContainer::getAllStandAlonePatchProducts() const {
    return standAlonePatchProducts_;
}

std::vector<std::string> ProductsContainer::getAllInstalledProductCodes() const {
    std::vector<std::string> codes;
    for (const auto& [id, product] : allProdsQorVersionAndSessionsInfo_) {
        codes.insert(codes.end(), product->installedProductCodes.begin(), product->installedProductCodes.end());
    }
    return codes;
}

ProductList ProductsContainer::getUnsupportedOnThisOSProducts() const {
    return select([this](const ProductSessionData& product) {
        return !product.isApplicable() && product.hasEligibilityBit(EligibilityBit::OperatingSystem) &&
               isHighestVersion(product);
    });
}

ProductList ProductsContainer::getAutoInstallProducts() const {
    ProductList picks = highestOfEachCode(
        select([](const ProductSessionData& product) { return product.isApplicable() && product.isAutoInstall(); }));
    std::erase_if(picks, [](const ProductPtr& product) {
        return product->installState != InstallState::NotInstalled || product->justInstalled ||
               product->installedOnMachine || product->isBusy || product->hasHigherNonProdVersion();
    });
    return picks;
}

ProductList ProductsContainer::getAutoUpdateProducts() const {
    ProductList picks = highestOfEachCode(select([](const ProductSessionData& product) {
        return product.isApplicable() && product.isAutoUpdateAllowed() &&
               (product.isHiddenProduct() || product.dependencyKind == DependencyKind::Hidden);
    }));
    std::erase_if(picks, [](const ProductPtr& product) {
        const bool hasUpdate = product->installState == InstallState::UpdateAvailable || product->isOfferedAsUpdate();
        return !hasUpdate || product->isBusy;
    });
    return picks;
}

int ProductsContainer::appendProductEntriesForCode(const std::string& code, std::vector<AppInfoEntry>& entries) const {
    int total = 0;
    for (const ProductPtr& product : getVersionsInKeyOrder(code)) {
        const int added = product->definition->appendAppInfoEntries(entries);
        for (auto entry = entries.end() - added; entry != entries.end(); ++entry) entry->isActive = product->isBusy;
        total += added;
    }
    return total;
}

bool ProductsContainer::isAnyProductFlagged() const {
    return std::ranges::any_of(allProdsQorVersionAndSessionsInfo_,
                               [](const auto& entry) { return entry.second->isBusy; });
}

}  // namespace orvane::Pellworth
