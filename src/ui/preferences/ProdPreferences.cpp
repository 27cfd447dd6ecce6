#include "ui/preferences/ProdPreferences.h"

#include <algorithm>

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

const char* removeOldVersionsText(RemoveOldVersions choice) {
    if (choice == RemoveOldVersions::NotChosen) return "";
    return choice == RemoveOldVersions::Remove ? "true" : "false";
}

/// A choice that the catalogue does not let the user edit keeps its default.
void applyStoredChoices(const AppAutoUpdatePreference& stored, AppAutoUpdatePreference& entry) {
    entry.autoUpdatePreference = stored.autoUpdatePreference;
    if (entry.migrateAppPrefsEditable) entry.migrateAppPrefs = stored.migrateAppPrefs;
    if (entry.removeOlderVersionsEditable) entry.removeOlderVersions = stored.removeOlderVersions;
}

}  // namespace

RemoveOldVersions parseRemoveOldVersions(std::string_view text) {
    if (text == "true") return RemoveOldVersions::Remove;
    return text == "false" ? RemoveOldVersions::Keep : RemoveOldVersions::NotChosen;
}

bool ProdPreferences::readFromXml(const std::string& preferencesXml) {
    const XMLParser document = XMLParser::fromString(preferencesXml);
    if (!document) return false;

    const XMLNodePtr section = document.getNodeForXQuery("/ktrPreferences/prodPref");
    if (const XMLNodePtr language = section.child("installLanguage")) installLanguage = language.text();
    if (installLanguage.empty()) installLanguage = kDefaultInstallLanguage;
    if (const XMLNodePtr location = section.child("installLocation")) installLocation = location.text();
    const XMLNodePtr choice = section.child("removeOldVersions");
    removeOldVersions = choice ? parseRemoveOldVersions(choice.text()) : RemoveOldVersions::Keep;

    productUpdateStates.clear();
    for (const XMLNodePtr& product : section.child("products").children("product")) {
        productUpdateStates[product.attribute("qorVersion")] = {
            .seenUpdate = product.attribute("seenUpdate") == "true",
            .updateActedOn = product.attribute("updateActedOn") == "true",
        };
    }
    readAutoUpdatePreferences(document);
    return true;
}

void ProdPreferences::readAutoUpdatePreferences(const XMLParser& document) {
    if (!document) return;

    const XMLNodePtr section = document.getNodeForXQuery("/ktrPreferences/prodPref/autoUpdatePreferences");
    autoUpdateEnabled = section.childText("autoUpdateEnabled") == "true";
    autoUpdateDialogShown = section.childText("autoUpdateDialogShown") == "true";

    storedAppPreferences_.clear();
    for (const XMLNodePtr& app : section.children("app")) {
        const std::string code = app.childText("qorcode");
        if (code.empty()) continue;
        storedAppPreferences_[code] = {
            .autoUpdatePreference = app.childText("autoUpdatePreference") == "true",
            .migrateAppPrefs = app.childText("migrateAppPrefs") != "false",
            .removeOlderVersions = app.childText("removeOlderVersions") != "false",
        };
    }
    applyStoredAppPreferences();
}

void ProdPreferences::applyStoredAppPreferences() {
    for (const auto& [code, stored] : storedAppPreferences_) {
        if (hasAppPreference(code)) applyStoredChoices(stored, appAutoUpdatePreferences[code]);
    }
}

std::map<std::string, AppAutoUpdatePreference> ProdPreferences::appPreferencesToStore() const {
    // An entry holds the newest choice; the remembered ones stand for applications that have none.
    auto apps = appAutoUpdatePreferences;
    apps.insert(storedAppPreferences_.begin(), storedAppPreferences_.end());
    return apps;
}

void ProdPreferences::writeXml(const XMLNodePtr& root) const {
    const XMLNodePtr section = root.addChildToNode("prodPref");
    section.add("installLanguage", installLanguage)
        .add("installLocation", installLocation)
        .add("removeOldVersions", removeOldVersionsText(removeOldVersions));

    const XMLNodePtr products = section.addChildToNode("products");
    for (const auto& [key, state] : productUpdateStates) {
        products.addChildToNode("product")
            .addAttributeToNode("qorVersion", key)
            .addAttributeToNode("seenUpdate", state.seenUpdate)
            .addAttributeToNode("updateActedOn", state.updateActedOn);
    }
    writeAutoUpdatePreferences(section);
}

void ProdPreferences::writeAutoUpdatePreferences(const XMLNodePtr& section) const {
    const XMLNodePtr autoUpdate = section.addChildToNode("autoUpdatePreferences");
    autoUpdate.add("autoUpdateEnabled", autoUpdateEnabled).add("autoUpdateDialogShown", autoUpdateDialogShown);

    for (const auto& [code, app] : appPreferencesToStore()) {
        autoUpdate.addChildToNode("app")
            .add("qorcode", code)
            .add("autoUpdatePreference", app.autoUpdatePreference)
            .add("migrateAppPrefs", app.migrateAppPrefs)
            .add("removeOlderVersions", app.removeOlderVersions);
    }
}

void ProdPreferences::reset() {
    *this = {};
    installLanguage.clear();
}

void ProdPreferences::assign(const ProdPreferences& other) {
    ProdPreferences copy;
    copy.installLanguage = other.installLanguage;
    copy.installLocation = other.installLocation;
    copy.removeOldVersions = other.removeOldVersions;
    *this = std::move(copy);
}

bool ProdPreferences::hasAppPreference(const std::string& productCode) const {
    return appAutoUpdatePreferences.contains(productCode);
}

AppAutoUpdatePreference ProdPreferences::getAppPreference(const std::string& productCode) const {
    return hasAppPreference(productCode) ? appAutoUpdatePreferences.at(productCode) : AppAutoUpdatePreference{};
}

bool ProdPreferences::markAllUpdatesSeen() {
    const bool anyWasUnseen = hasUnseenUpdate();
    for (auto& [key, state] : productUpdateStates) state.seenUpdate = true;
    return anyWasUnseen;
}

bool ProdPreferences::hasUnseenUpdate() const {
    return std::ranges::any_of(productUpdateStates, [](const auto& entry) { return !entry.second.seenUpdate; });
}

}  // namespace orvane::Pellworth
