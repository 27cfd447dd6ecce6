#pragma once

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// Adds the full listing to a response's status element: the rows of a "productsInfo" document by their mode, the
/// running sessions, the preferences and the open pop-up.
void addListing(const XMLNodePtr& status, const XMLNodePtr& productsInfo);

}  // namespace orvane::Pellworth
