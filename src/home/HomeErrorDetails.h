#pragma once

#include <string_view>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// Both add "errorDetails" to a response's status element: from the "object" of an error of the whole panel, and from a
/// row in the mode "error".
void addGlobalErrorDetails(const XMLNodePtr& status, const XMLNodePtr& error);
void addProductErrorDetails(const XMLNodePtr& status, const XMLNodePtr& row);

/// The home panel knows only the codes of the set-up process; this is the nearest one for an error of another
/// installer.
int getQMHomeErrorCode(std::string_view errorType, std::string_view errorCode);

}  // namespace orvane::Pellworth
