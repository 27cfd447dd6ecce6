#include "host/commands/PreferenceMessages.h"

#include "catalog/Notifications.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/MessageDataVo.h"
#include "host/VostrelBLManager.h"
#include "panel/PreferenceStore.h"
#include "panel/ProductWorkflows.h"
#include "ui/preferences/PreferenceLoading.h"
#include "ui/preferences/PreferencesView.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"TARNWICK"};

const char* switchPosition(const std::string& value) {
    return value == "1" ? "On" : "Off";
}

void changeOSNotifications(const std::string& value, const std::string& source) {
    storeShowOSNotification(value);
    sendPreferenceChangeAnalytics("OSNotifications", switchPosition(value), source);
}

/// The user interface keeps this choice itself.
void changeOlderApps(const std::string& value) {
    sendNotification(kRefreshProductsArrayList);
    sendPreferenceChangeAnalytics("ShowEOLApps", switchPosition(value), /*source=*/{});
}

void changeLanguage(const std::string& language, const std::string& source) {
    if (language.empty()) return;
    selectInstallLanguage(language);
    refreshProductListWhenIdle();
    sendPreferenceChangeAnalytics("AppLanguage", language, source);
    handleShowingPreferences({});
}

/// The chosen folder comes back as "ShowFileOpenDialog_Response".
void askForInstallLocation() {
    if (canProcessUIEvents()) moduleManager().uiContainer.showFileOpenDialog();
}

}  // namespace

void HandlePrefMessagesFromUI(const MessageDataVo& message) {
    log.info("HandlePrefMessagesFromUI....");
    const XMLParser change = XMLParser::fromString(message.xmlData);
    const auto action = change.stringValueForXQuery("//UserAction");
    const auto value = change.stringValueForXQuery("//Value");
    if (!action || !value) return;
    const std::string source = change.text("//source");

    ensurePreferencesLoaded();
    if (action == "appsShowOSNotifications") {
        changeOSNotifications(*value, source);
    } else if (action == "appsShowEOLProducts") {
        changeOlderApps(*value);
    } else if (action == "ChangeAppLanguage") {
        changeLanguage(*value, source);
    } else if (action == "ChangeInstallLocation") {
        askForInstallLocation();
    } else if (action == "changeAutoUpdatePrefs") {
        globalSession().prodPreferences.applyAutoUpdateChange(change);
    }
    savePreference();
}

}  // namespace orvane::Pellworth
