#pragma once

#include <string>

namespace orvane::Pellworth {

/// Takes an "InstallProgress" message of the interface layer: moves the product's bar, or reports how the installer
/// ended.
void updateProductInstallProgress(const std::string& text);

}  // namespace orvane::Pellworth
