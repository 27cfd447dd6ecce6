// The links between the versions of one product: which versions each one updates, and which it removes.

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "panel/Text.h"
#include "panel/Versions.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {

void ProductsContainer::linkUninstallVersions() {
    for (const auto& [id, product] : allProdsQorVersionAndSessionsInfo_) {
        // Each value is "version,keep".
        for (const std::string& value : product->definition->getCustomEntryValues("uninstallVersions")) {
            const auto pieces = splitString(value, ",");
            const ProductId target{id.code, pieces[0]};
            if (target.version.empty() || !getProductSession(target)) continue;
            product->uninstallVersions[target] = pieces.size() > 1 && StringUtils::toLower(pieces[1]) == "true";
        }
        applyUninstallVersionLinks(*product);
    }
}

void ProductsContainer::applyUninstallVersionLinks(const ProductSessionData& product) const {
    for (const auto& [target, keep] : product.uninstallVersions) {
        if (!keep) allProdsQorVersionAndSessionsInfo_.at(target)->definition->showInPrevVersion = false;
    }
}

void ProductsContainer::linkUpdateVersions() {
    for (const auto& [id, product] : allProdsQorVersionAndSessionsInfo_) {
        addUpdateVersionLinks(*product);
        applyUpdateVersionLinks(*product);
    }
}

void ProductsContainer::relinkUpdateVersions(const std::string& code) {
    const ProductList versions = getVersionsInKeyOrder(code);
    for (const ProductPtr& product : versions) {
        product->updatedByCode.clear();
        product->updatedByVersion.clear();
    }
    for (const ProductPtr& product : versions) {
        addUpdateVersionLinks(*product);
        if (product->isApplicable()) applyUpdateVersionLinks(*product);
    }
}

/// The entry lists single versions and ranges: "1.0,2.0-2.5,3.0-". An open range ends below the product's own version.
void ProductsContainer::addUpdateVersionLinks(ProductSessionData& product) const {
    const ProductDefinition& definition = *product.definition;
    for (const std::string& item : StringUtils::split(definition.getCustomEntryValue("updateVersion"), ",")) {
        const auto bounds = splitString(item, "-");
        if (bounds.size() > 1) {
            const bool openEnded = bounds[1].empty();
            addUpdateVersionRange(product, openEnded, bounds[0], openEnded ? definition.version : bounds[1]);
        } else if (!item.empty() && getProductSession(definition.code, item)) {
            product.previousVersions.insert({definition.code, item});
        }
    }
}

void ProductsContainer::addUpdateVersionRange(ProductSessionData& product, bool openEnded, std::string_view from,
                                              std::string_view to) const {
    for (const ProductPtr& candidate : getVersions(product.definition->code)) {
        const std::string& version = candidate->definition->version;
        if (version.empty() || compareVersions(version, from) < 0) continue;
        const int toUpperBound = compareVersions(version, to);
        if (toUpperBound < 0 || (toUpperBound == 0 && !openEnded)) {
            product.previousVersions.insert(candidate->definition->id());
        }
    }
}

void ProductsContainer::applyUpdateVersionLinks(const ProductSessionData& product) const {
    const ProductDefinition& updater = *product.definition;
    for (const ProductId& id : product.previousVersions) {
        ProductSessionData& older = *allProdsQorVersionAndSessionsInfo_.at(id);
        if (compareVersions(older.updatedByVersion, updater.version) < 0) {
            older.updatedByCode = updater.code;
            older.updatedByVersion = updater.version;
        }
    }
}

}  // namespace orvane::Pellworth
