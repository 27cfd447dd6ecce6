#pragma once

#include <string>

namespace orvane::Pellworth {

/// Takes an "InstallProgress" message of an uninstallation: shows how far it has come, or goes on after a document.
void handleProductUninstallProgress(const std::string& text);

}  // namespace orvane::Pellworth
