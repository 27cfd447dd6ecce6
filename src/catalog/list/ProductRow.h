#pragma once

#include <string_view>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

class ProductSessionData;

/// Separates the entries of a list inside one text of the product list.
inline constexpr std::string_view kListSeparator = "{|}";

// The values of `ProductSessionData::uiSubsection`.
inline constexpr std::string_view kInstalledSubsection = "installed";
inline constexpr std::string_view kUpdatesSubsection = "updates";

/// Appends the product's row, an "object" element, and returns it. A row for a section also says where and under
/// which name it is listed; one without replaces the state of a row that the user interface has already.
XMLNodePtr getProductObjectXml(ProductSessionData& product, const XMLNodePtr& objects, std::string_view section = {});

}  // namespace orvane::Pellworth
