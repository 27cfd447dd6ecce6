#pragma once

#include <string>
#include <vector>

/// The panel's page in the container's preferences window. Each handler takes the payload of its host message and
/// returns the reply.
namespace orvane::Pellworth {

/// What the page shows. A copy, since the preferences may change while the page's texts are fetched.
struct PrefDataModel {
    struct Language {
        std::string code;
        std::string name;
    };

    bool showOSNotification = false;
    std::vector<Language> languages;
    /// -1 when the install language is not on offer.
    int selectedLanguageIndex = -1;
    /// The folder, or the text that stands for the default location.
    std::string installLocation;
};

/// Also tells the page again whether it accepts changes.
PrefDataModel buildPrefDataModel();

/// Empty while the panel is hidden.
std::string handleGetPreferencesMetadata(const std::string& xmlData);
std::string handleCreatePrefsView(const std::string& xmlData);
std::string handleShowingPreferences(const std::string& xmlData);
/// Makes the chosen folder the install location. The payload is the bare folder, or a "data" document with its
/// "location" and the "source" that chose it.
std::string handleShowFileOpenDialogResponse(const std::string& xmlData);

/// Reports a changed preference; `value` and `source` may be empty.
void sendPreferenceChangeAnalytics(const std::string& type, const std::string& value, const std::string& source);

}  // namespace orvane::Pellworth
