#include "ui/preferences/PreferenceLoading.h"

#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "panel/PreferenceStore.h"
#include "ui/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"LoadPreferences"};

void applyPreferencesXml(const std::string& preferencesXml) {
    globalSession().globalPreferences.readFromXml(preferencesXml);
    globalSession().prodPreferences.readFromXml(preferencesXml);
}

void setDefaultPreferences() {
    // The empty document gives each stored field its default, and leaves the proxy credentials alone.
    globalSession().globalPreferences.readFromXml(std::string(kNoPreferencesXml));

    std::string& language = globalSession().prodPreferences.installLanguage;
    if (globalData().osLanguages.empty()) {
        language = ProdPreferences::kDefaultInstallLanguage;
        log.info("User doesn't have any preferences and there is no best install language available to be set for "
                 "this OS. So setting en_US as the default install language");
    } else {
        language = globalData().osLanguages.front();
        log.info("User doesn't have any preferences. So, setting the default preferences for the current logged in "
                 "user - (%s)",
                 language);
    }
}

}  // namespace

void loadPreferences() {
    const std::string stored = readPreferenceXml();
    globalSession().globalPreferences.loaded = true;
    if (stored != kNoPreferencesXml) {
        applyPreferencesXml(stored);
    } else {
        setDefaultPreferences();
        if (commandLine().launchMode() != LaunchMode::JuvProductInstall) savePreferencesOrRaiseError();
    }
    globalSession().globalPreferences.showOSNotification = readNotificationPreference(kShowTrayNotificationsKey);
}

void ensurePreferencesLoaded() {
    // On a container thread, the worker may reset the records again during the load.
    while (!globalSession().globalPreferences.loaded) loadPreferences();
}

GlobalPreferences& loadedGlobalPreferences() {
    ensurePreferencesLoaded();
    return globalSession().globalPreferences;
}

void selectInstallLanguage(const std::string& language) {
    globalData().selectedInstallLanguage = language;
    globalSession().prodPreferences.installLanguage = language;
}

void storeShowOSNotification(const std::string& value) {
    globalSession().globalPreferences.showOSNotification = value;
    saveNotificationPreference(kShowTrayNotificationsKey, value);
}

void savePreferencesOrRaiseError() {
    if (!savePreference()) sendNotification(kGlobalErrorHandler);
}

}  // namespace orvane::Pellworth
