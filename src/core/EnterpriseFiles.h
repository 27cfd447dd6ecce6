#pragma once

namespace orvane::Pellworth {

// The files with which an administrator steers the panel. None of them need exist.

/// Lets the updater's overrides replace the addresses of the catalogue and the icons.
void readUpdaterOverrides();
/// Finds out whether the administrator suppresses updates.
void readAdminPreferences();
/// Keeps the text of the service configuration in the global data.
void readServiceConfig();

}  // namespace orvane::Pellworth
