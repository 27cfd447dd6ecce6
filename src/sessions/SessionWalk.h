#pragma once

#include <string>

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"

/// What the walks over all running sessions share.
namespace orvane::Pellworth {

/// A visit may end any session, or all of them, so each is looked up anew.
template <typename Registry, typename Visitor>
void forEachSession(const Registry& registry, Visitor visit) {
    for (const std::string& key : registry.getSessionKeys()) {
        if (const auto session = registry.getSession(key)) visit(*session);
    }
}

/// Whether the product has an operation to list or to cancel. A hidden product's is left alone until the module shuts
/// down.
inline bool hasOpenOperation(const ProductSessionData& product) {
    return product.isBusy && (!product.isHiddenProduct() || globalData().shuttingDown);
}

}  // namespace orvane::Pellworth
