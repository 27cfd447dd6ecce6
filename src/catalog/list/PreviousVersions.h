#pragma once

#include <map>
#include <string>

#include "catalog/product/ProductFwd.h"

namespace orvane::Pellworth {

class XMLNodePtr;

/// The drop-down in which the older versions of one product code are offered.
struct PreviousVersions {
    /// The version that lends its name and icon to the drop-down's own row.
    ProductPtr representative;
    /// The key of each offered version, each followed by the list separator.
    std::string context;
    /// The branding name and the number of each, with list separators between.
    std::string label;

    /// Adds the drop-down to the row of a listed version.
    void addToRow(const ProductSessionData& product, const XMLNodePtr& row) const;
    void writeOwnRow(const XMLNodePtr& objects) const;
};

/// The drop-down of each code that has older versions to offer. Marks those versions `previousVersionRequested`.
std::map<std::string, PreviousVersions> collectPreviousVersions(
    const std::map<std::string, ProductList>& versionsByCode);

}  // namespace orvane::Pellworth
