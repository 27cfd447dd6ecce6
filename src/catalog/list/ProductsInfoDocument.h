#pragma once

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// Builds the "productsInfo" document, the list that the user sees. Notes each offered update in the preferences.
XMLNodePtr buildProductsInfoDocument(const ProductSections& sections, ProductListRefreshFlags flags);

}  // namespace orvane::Pellworth
