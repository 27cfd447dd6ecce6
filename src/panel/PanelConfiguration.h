#pragma once

#include <string>

namespace orvane::Pellworth {

class Q7PrefsClient;

/// Lets the panel's section of the local configuration override the built-in settings.
void readPanelConfiguration(const Q7PrefsClient& localConfig);

/// Every service address passes through this before use. Without a local configuration it comes back unchanged.
std::string applyHostRedirections(const std::string& url);

}  // namespace orvane::Pellworth
