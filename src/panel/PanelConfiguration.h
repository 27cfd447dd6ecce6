#pragma once

namespace orvane::Pellworth {

class Q7PrefsClient;

/// Lets the panel's section of the local configuration override the built-in settings.
void readPanelConfiguration(const Q7PrefsClient& localConfig);

}  // namespace orvane::Pellworth
