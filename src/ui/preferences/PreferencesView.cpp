#include "ui/preferences/PreferencesView.h"

#include <utility>

#include "core/Configuration.h"
#include "core/GlobalSessionProxy.h"
#include "core/RefreshTrigger.h"
#include "core/vo/RequestSource.h"
#include "home/Notifications.h"
#include "host/VostrelBLManager.h"
#include "panel/PreferenceStore.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/preferences/InstallLocationCheck.h"
#include "ui/preferences/PreferenceLoading.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"PrefSaveNotification"};

constexpr const char* kSuccess = "Success";

/// The page's elements, each with the name of its built-in text.
constexpr std::pair<std::string_view, std::string_view> kLabels[]{
    {"settings", "ShowHideNotifications"},
    {"appLanguage", "applanguageMac"},
    {"installLocation", "installLocationWin"},
    {"notifications", "ShowHideNotifications"},
    {"buttonChange", "Change"},
    {"OSNotifications", "OSNotificationsWin"},
    {"EOLPrefSection", "EOLPrefSection"},
};

XMLNodePtr newPageMessage() {
    return XMLNodePtr::createNodeWithNameAndValue("data");
}

void sendToPage(std::string_view message, const XMLNodePtr& data) {
    moduleManager().sendToApplet(kUIAppletID, kAppletVersion, message, data.getXMLStringOfNode());
}

void resendEnabledState() {
    moduleManager().sendEnablePreferences(moduleManager().preferencesEnabled);
}

void writeLanguages(const XMLNodePtr& data, const PrefDataModel& model) {
    const XMLNodePtr list = data.addChildToNode("appLanguages");
    for (const auto& [code, name] : model.languages) {
        list.addChildToNode("appLanguage", name)
            .addAttributeToNode("locleId", code);  // The UI relies on this spelling.
    }
}

void writeValues(const XMLNodePtr& data, const PrefDataModel& model, bool withLanguages) {
    data.add("OSNotificationsPrefValue", model.showOSNotification ? "checked" : "unchecked")
        .add("appLocalePlaceholderValue", moduleManager().stringTable["AppLocalePlaceholder"]);
    if (withLanguages) writeLanguages(data, model);
    data.add("installLocationValue", model.installLocation).add("selectedLocale", model.selectedLanguageIndex);
    if (const XMLNodePtr section = globalSession().prodPreferences.buildAutoUpdateXml()) data.addCopyOf(section);
}

struct ChosenLocation {
    std::string folder;
    std::string source;
};

ChosenLocation readChosenLocation(const std::string& xmlData) {
    const XMLParser document = XMLParser::fromString(xmlData);
    if (!document) return {.folder = xmlData};
    const auto source = document.stringValueForXQuery("//data/source");
    const auto folder = document.stringValueForXQuery("//data/location");
    return {.folder = source && folder ? *folder : xmlData, .source = source.value_or("")};
}

void reportAccepted(const ChosenLocation& chosen) {
    sendToPage("ChangeInstallLocationInPrefUI", newPageMessage().add("installLoc", chosen.folder));
    sendPreferenceChangeAnalytics("InstallLocation", {}, chosen.source);
}

void reportRefused(const ChosenLocation& chosen, const InstallLocationVerdict& verdict) {
    if (chosen.source != RequestSource::kHomePanel) return showInstallLocationError(verdict);

    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("xmldata");
    const XMLNodePtr change = root.addChildToNode("propertyChange").add("propertyID", "updatePreferenceFailed");
    change.addChildToNode("preferenceDetails").add("type", "location").add("error", verdict.errorName);
    const std::string failure = root.getXMLStringOfNode();
    log.debug("Sending error message to QMHome: %s", failure);
    sendNotification(kQMHomeResponse, failure);
}

}  // namespace

PrefDataModel buildPrefDataModel() {
    const std::string installLanguage = globalSession().prodPreferences.installLanguage;
    PrefDataModel model{.showOSNotification = globalSession().globalPreferences.showOSNotification == "1",
                        .installLocation = globalSession().prodPreferences.installLocation};
    if (model.installLocation.empty()) {
        model.installLocation = moduleManager().getLocalizedString("UsingDefaultInstallLocation=Default location...");
    }
    for (const std::string_view language : Configuration::kInstallLanguages) {
        const std::string code(language);
        if (code == installLanguage) model.selectedLanguageIndex = static_cast<int>(model.languages.size());
        // The language's own code is the text when there is no name for it.
        std::string textId = "isoToLanguage/" + code;
        textId.append("=").append(code);
        model.languages.push_back({code, moduleManager().getLocalizedString(textId)});
    }
    resendEnabledState();
    return model;
}

std::string handleGetPreferencesMetadata(const std::string& /*xmlData*/) {
    if (moduleManager().isPanelHidden()) return {};
    return "<PanelPreferencesMetadata><icon>Apps</icon><tabName>Apps</tabName></PanelPreferencesMetadata>";
}

std::string handleCreatePrefsView(const std::string& /*xmlData*/) {
    if (moduleManager().isPanelHidden()) return kSuccess;

    const XMLNodePtr data = newPageMessage();
    for (const auto& [element, text] : kLabels) data.add(element, moduleManager().stringTable[text]);
    writeValues(data, buildPrefDataModel(), /*withLanguages=*/true);
    sendToPage("CreatePrefView", data);
    resendEnabledState();
    return kSuccess;
}

std::string handleShowingPreferences(const std::string& /*xmlData*/) {
    const XMLNodePtr data = newPageMessage();
    writeValues(data, buildPrefDataModel(), /*withLanguages=*/false);
    sendToPage("ShowingPreferences", data);
    return kSuccess;
}

std::string handleShowFileOpenDialogResponse(const std::string& xmlData) {
    if (xmlData.empty()) return kSuccess;
    const ChosenLocation chosen = readChosenLocation(xmlData);
    log.debug("Install Location is (%s) & sourcePath:(%s)", chosen.folder, chosen.source);

    const std::optional<InstallLocationVerdict> verdict = checkInstallLocation(chosen.folder);
    const bool accepted = verdict && verdict->accepted();
    if (accepted) {
        reportAccepted(chosen);
    } else if (verdict) {
        reportRefused(chosen, *verdict);
    }

    // No send may come between the change and the save: the worker could reset the preferences meanwhile.
    ensurePreferencesLoaded();
    if (accepted) globalSession().prodPreferences.installLocation = chosen.folder;
    savePreference();

    if (accepted) {
        const std::string trigger(launchSourceName(RefreshTrigger::InstallLocationChange));
        moduleManager().messageQueue.push({.message = "DoFullRefresh", .xmlData = trigger});
    }
    return kSuccess;
}

void sendPreferenceChangeAnalytics(const std::string& type, const std::string& value, const std::string& source) {
    AnalyticsEventVo event{.eventCode = "ZELM_APPS_PREF_CHANGE", .params = {{"Pref_Type", type}}};
    if (!value.empty()) event.params["Pref_Value"] = value;
    if (source == RequestSource::kHomePanel) event.params["DL_Init"] = source;
    sendAnalytics(std::move(event));
}

}  // namespace orvane::Pellworth
