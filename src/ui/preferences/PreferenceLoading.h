#pragma once

#include <string>

namespace orvane::Pellworth {

struct GlobalPreferences;

/// The key of the switch for the operating system's notifications, which is kept outside the preference document.
inline constexpr const char* kShowTrayNotificationsKey = "apps.general.showTrayNotifications";

/// Fills the global session's preferences from the store, or gives a new user the defaults and stores them.
void loadPreferences();

/// Call this before changing a preference. Until the load has come, the records hold defaults, and a save would
/// overwrite the user's document with them.
void ensurePreferencesLoaded();
/// The panel-wide preferences, ready to be changed.
GlobalPreferences& loadedGlobalPreferences();

/// Makes the language that of all installations to come. The caller stores the preferences.
void selectInstallLanguage(const std::string& language);
/// Changes the switch and stores it, apart from the document.
void storeShowOSNotification(const std::string& value);

/// Stores the preference document; a failure is raised as an error of the whole panel.
void savePreferencesOrRaiseError();

}  // namespace orvane::Pellworth
