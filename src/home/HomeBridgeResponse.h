#pragma once

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// The root of the "response" document that tells the home panel of an update of the user interface. `copy` is that
/// update's "xmldata" element. Null for a pop-up that does not name its product.
XMLNodePtr buildHomeBridgeResponse(const XMLNodePtr& copy);

}  // namespace orvane::Pellworth
