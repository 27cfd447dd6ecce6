#include "catalog/list/PreviousVersions.h"

#include <optional>

#include "catalog/container/ProductsContainer.h"
#include "catalog/definition/ProductDefinition.h"
#include "catalog/list/ProductRow.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "panel/Versions.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"RefreshProductsArrayListCommand"};

/// These versions are offered in every language.
bool isChannelProductVersionNot3(const ProductDefinition& definition) {
    return definition.code == "ZIRB" && compareVersions(definition.version, "3.0") != 0;
}

bool servesItsInstallLanguage(const ProductSessionData& product) {
    return product.localizedProduct != nullptr && product.preferences &&
           !product.localizedProduct->getLocaleRecord(product.preferences->installLanguage).empty();
}

bool isCandidate(const ProductSessionData& product) {
    if (!product.isApplicable() || product.dependencyKind != DependencyKind::None) return false;
    if (!product.definition->showInPrevVersion) return false;
    if (!servesItsInstallLanguage(product) && !isChannelProductVersionNot3(*product.definition)) return false;
    return !globalSession().products->isHighestVersion(product) || product.isHighestVersionNotNewApp() ||
           product.olderSameBaseMarked;
}

bool isFreeToInstall(const ProductSessionData& product) {
    return !product.isBusy && !product.olderVersionBusy && (!product.installedOnMachine || product.patchApplied);
}

void offer(ProductSessionData& product, PreviousVersions& dropDown) {
    const ProductDefinition& definition = *product.definition;
    product.previousVersionRequested = true;
    if (!dropDown.context.empty()) dropDown.label += kListSeparator;
    dropDown.label.append(definition.getBrandingName()).append(kListSeparator).append(definition.version);
    dropDown.context.append(definition.id().key()).append(kListSeparator);
}

std::optional<PreviousVersions> collectFamilyPreviousVersions(const ProductList& versions) {
    if (versions.empty()) return std::nullopt;

    PreviousVersions dropDown{.representative = versions.front()};
    std::string_view highestVersion = "0";
    ProductList candidates;
    std::map<std::string_view, ProductPtr> bestOfBase;
    for (const ProductPtr& product : versions) {
        product->previousVersionRequested = false;
        if (!isCandidate(*product)) continue;
        candidates.push_back(product);

        const std::string& version = product->definition->version;
        ProductPtr& best = bestOfBase[product->definition->baseVersion];
        if (!best || compareVersions(version, best->definition->version) >= 0) best = product;
        if (compareVersions(version, highestVersion) > 0) {
            highestVersion = version;
            dropDown.representative = product;
        }
    }

    for (const ProductPtr& product : candidates) {
        const bool wanted = bestOfBase[product->definition->baseVersion] == product || product->isShownAsNewApp();
        if (wanted && isFreeToInstall(*product)) offer(*product, dropDown);
    }
    if (dropDown.context.empty()) return std::nullopt;
    return dropDown;
}

}  // namespace

void PreviousVersions::addToRow(const ProductSessionData& product, const XMLNodePtr& row) const {
    row.add("familySubheading", product.definition->familySubHeading)
        .add("previousVersionsContext", context)
        .add("previousVersionsLabel", label);
}

void PreviousVersions::writeOwnRow(const XMLNodePtr& objects) const {
    const ProductDefinition& definition = *representative->definition;
    const XMLNodePtr row = objects.addChildToNode("object");
    row.add("context", definition.code).add("section", kNewAppSection).add("productName", definition.family);
    row.addUnlessEmpty("subheading", definition.familySubHeading);
    row.add("productVersion", definition.version)
        .add("productIconPath", definition.iconPath)
        .add("productLinkText", "MoreInformation")
        .add("productLinkURL", definition.productInfoPage)
        .add("sortorder", definition.sortIndex);
    row.addChildToNode("categories")
        .addChildToNode("category", "PreviousVersion")
        .addAttributeToNode("sortOrder", definition.sortIndex);
    row.add("mode", "install").add("previousVersionsLabel", label).add("previousVersionsContext", context);
    log.debug("List of products in current family - (%s)", context);
}

std::map<std::string, PreviousVersions> collectPreviousVersions(
    const std::map<std::string, ProductList>& versionsByCode) {
    std::map<std::string, PreviousVersions> dropDowns;
    for (const auto& [code, versions] : versionsByCode) {
        if (auto dropDown = collectFamilyPreviousVersions(versions)) dropDowns.emplace(code, std::move(*dropDown));
    }
    return dropDowns;
}

}  // namespace orvane::Pellworth
