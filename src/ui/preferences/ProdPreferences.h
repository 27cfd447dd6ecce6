#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

class XMLNodePtr;
class XMLParser;

/// Whether an update removes the older versions of its application.
enum class RemoveOldVersions { Remove = 0, Keep = 1, NotChosen = 2 };

/// "true" removes, "false" keeps, and any other text records no choice.
RemoveOldVersions parseRemoveOldVersions(std::string_view text);

/// The automatic-update choices for one application.
struct AppAutoUpdatePreference {
    bool autoUpdatePreference = false;
    bool migrateAppPrefs = true;
    bool migrateAppPrefsEditable = true;
    bool removeOlderVersions = true;
    bool removeOlderVersionsEditable = true;

    bool operator==(const AppAutoUpdatePreference&) const = default;
};

/// What the user has done about an offered update.
struct ProductUpdateState {
    bool seenUpdate = false;
    bool updateActedOn = false;
};

/// The user's preferences for installing and updating products.
struct ProdPreferences {
    static constexpr const char* kDefaultInstallLanguage = "en_US";

    bool autoUpdateEnabled = false;
    /// The explanation of automatic updates has been shown once.
    bool autoUpdateDialogShown = false;
    /// By product code. Reading a document never adds an entry: the catalogue decides which applications have one.
    std::map<std::string, AppAutoUpdatePreference> appAutoUpdatePreferences;
    std::string installLanguage = kDefaultInstallLanguage;
    /// Empty for the default location.
    std::string installLocation;
    RemoveOldVersions removeOldVersions = RemoveOldVersions::Keep;
    /// By product key.
    std::map<std::string, ProductUpdateState> productUpdateStates;

    /// Reads a "ktrPreferences" document; false, with nothing changed, when the text does not parse.
    bool readFromXml(const std::string& preferencesXml);
    /// Reads only the automatic-update section of such a document.
    void readAutoUpdatePreferences(const XMLParser& document);
    /// Appends the "prodPref" section to the root of a "ktrPreferences" document.
    void writeXml(const XMLNodePtr& root) const;

    /// Forgets everything, the install language included.
    void reset();
    /// Becomes a product's own copy of the preferences: language, location and the older-versions choice only.
    void assign(const ProdPreferences& other);

    bool hasAppPreference(const std::string& productCode) const;
    /// The application's choices, or the start values when it has no entry.
    AppAutoUpdatePreference getAppPreference(const std::string& productCode) const;

    // The applications' choices and the preference page: AutoUpdatePreferences.cpp

    /// Gives each installed application that has no entry the defaults of its catalogue entry.
    void addMissingAppEntries();
    /// Builds the entries anew: the catalogue's defaults, overridden by the stored choices.
    void reloadAutoUpdatePreferences();
    /// The page's "autoUpdate" element; null when the page has no such section.
    XMLNodePtr buildAutoUpdateXml() const;
    /// Applies and reports a change that the user made on the page. The caller stores the preferences.
    void applyAutoUpdateChange(const XMLParser& change);

    // The offered updates

    /// True when an update was unseen before.
    bool markAllUpdatesSeen();
    bool hasUnseenUpdate() const;

private:
    void writeAutoUpdatePreferences(const XMLNodePtr& section) const;
    /// Lets the remembered choices override the entries' defaults where the catalogue lets the user edit them.
    void applyStoredAppPreferences();
    /// The choices that a save writes, by product code.
    std::map<std::string, AppAutoUpdatePreference> appPreferencesToStore() const;

    /// The choices last read, so that a save keeps those of applications that have no entry yet.
    std::map<std::string, AppAutoUpdatePreference> storedAppPreferences_;
};

}  // namespace orvane::Pellworth
