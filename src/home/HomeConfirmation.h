#pragma once

#include <string_view>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// Adds "confirmationDetails" to a response's status element. `popup` is the root of the pop-up document.
void convertAppsPopupToQMHomePop(const XMLNodePtr& status, const XMLNodePtr& popup, std::string_view qorCode,
                                 std::string_view version);

}  // namespace orvane::Pellworth
