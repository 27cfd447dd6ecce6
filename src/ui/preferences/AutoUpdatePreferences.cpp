// The automatic-update choices for each application: their defaults, and the changes made on the preference page.

#include <algorithm>
#include <utility>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "panel/PreferenceStore.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/preferences/ProdPreferences.h"
#include "updates/AutoUpdatePolicy.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

bool isInstalledApplication(const ProductPtr& product) {
    return product->installedOnMachine && !product->isHiddenProduct() &&
           product->dependencyKind != DependencyKind::Hidden;
}

AppAutoUpdatePreference catalogueDefaults(const ProductSessionData& product) {
    AppAutoUpdatePreference entry{.autoUpdatePreference = product.isAutoUpdateAllowed()};
    for (const UpdateDialogOption& option : product.definition->currentVersionUpdateDialog.options) {
        const bool editable = option.show && option.isEditable;
        if (option.name == UpdateDialogOption::kImportPreferences) {
            entry.migrateAppPrefs = option.defaultValue;
            entry.migrateAppPrefsEditable = editable;
        } else if (option.name == UpdateDialogOption::kRemoveOld) {
            entry.removeOlderVersions = option.defaultValue;
            entry.removeOlderVersionsEditable = editable;
        }
    }
    return entry;
}

void applyAppChange(const XMLNodePtr& app, std::map<std::string, AppAutoUpdatePreference>& entries) {
    const std::string code = app.childText("appID");
    if (code.empty()) return;
    if (const XMLNodePtr value = app.child("autoUpdate")) entries[code].autoUpdatePreference = value.text() == "true";
    if (const XMLNodePtr value = app.child("migrateAppPrefs")) entries[code].migrateAppPrefs = value.text() != "false";
    if (const XMLNodePtr value = app.child("removeOlderVersions")) {
        entries[code].removeOlderVersions = value.text() != "false";
    }
}

/// Empty for an action that is not reported.
StringMap analyticsParameters(const XMLNodePtr& data) {
    const std::string action = data.childText("action");
    if (action == "autoUpdateFeaturePrefChange") {
        return {{"Preference_Name", "Auto_Update_Feature"}, {"Preference_Value", data.childText("value")}};
    }
    if (action == "autoUpdateSelectAllChange") {
        return {{"Preference_Name", "All_Apps_Flag"}, {"Preference_Value", data.childText("value")}};
    }
    if (action != "autoUpdateSingleAppPrefChange") return {};
    return {{"Preference_Name", "App_Auto_Update"},
            {"Product_ID", data.childText("appID")},
            {"Auto_Update_Flag", data.childText("autoUpdateValue")},
            {"Import_Prefs", data.childText("keepPref")},
            {"Remove_Older_Versions", data.childText("shouldRemove")}};
}

}  // namespace

void ProdPreferences::addMissingAppEntries() {
    const ProductsContainer& products = catalogProducts();
    for (const auto& [code, versions] : products.versionsByCode()) {
        if (std::ranges::none_of(versions, isInstalledApplication)) continue;
        const ProductPtr highest = products.getHighestVersionProduct(code);
        if (highest && !highest->lacksAutoUpdateEntries()) {
            appAutoUpdatePreferences.try_emplace(code, catalogueDefaults(*highest));
        }
    }
}

void ProdPreferences::reloadAutoUpdatePreferences() {
    // Read first: the page may save while the store is asked, and must not find the bare defaults then.
    const std::string storedXml = readPreferenceXml();
    const XMLParser stored = storedXml == kNoPreferencesXml ? XMLParser() : XMLParser::fromString(storedXml);
    // A store that cannot answer now must not cost the user the choices and the switch held since the load.
    if (!stored) storedAppPreferences_ = appPreferencesToStore();
    appAutoUpdatePreferences.clear();
    addMissingAppEntries();
    if (stored) {
        readAutoUpdatePreferences(stored);
    } else {
        applyStoredAppPreferences();
    }
}

XMLNodePtr ProdPreferences::buildAutoUpdateXml() const {
    if (!isAutoUpdateFeatureEnabled() || appAutoUpdatePreferences.empty()) return {};
    return XMLNodePtr::createNodeWithNameAndValue("autoUpdate").add("featureEnabled", autoUpdateEnabled).add("apps");
}

void ProdPreferences::applyAutoUpdateChange(const XMLParser& change) {
    const XMLNodePtr section = change.getNodeForXQuery("//applet/CommandLineArguments/Value/autoUpdate");
    if (const std::string enabled = section.childText("featureEnabled"); !enabled.empty()) {
        autoUpdateEnabled = enabled == "true";
    }
    for (const XMLNodePtr& app : section.child("apps").children("app")) applyAppChange(app, appAutoUpdatePreferences);

    StringMap parameters = analyticsParameters(section.child("analyticsData"));
    if (parameters.empty()) return;
    sendAnalytics({.eventCode = "ZELM_APPS_AUTO_UPDATE_PREF_CHANGE", .params = std::move(parameters)});
}

}  // namespace orvane::Pellworth
