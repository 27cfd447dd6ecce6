#pragma once

#include <compare>
#include <string>

namespace orvane::Pellworth {

/// Names one version of a product or service. Ordered by code, then by version as plain text.
struct ProductId {
    std::string code;
    std::string version;

    /// "code_version", the form in which the user interface and the preferences name a product.
    std::string key() const { return code + '_' + version; }

    auto operator<=>(const ProductId&) const = default;
};

}  // namespace orvane::Pellworth
