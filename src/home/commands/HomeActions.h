#pragma once

#include <string>

namespace orvane::Pellworth {

/// Turns an action document of the home panel into the panel's own clicks, requests and preference messages.
void handleActionFromQMHome(const std::string& actionXml);

}  // namespace orvane::Pellworth
