#include "ui/commands/PreferenceCommands.h"

#include <utility>

#include "catalog/Notifications.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/MessageDataVo.h"
#include "installer/VostrelIL.h"
#include "panel/ProductWorkflows.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/events/UserAction.h"
#include "ui/preferences/InstallLocationCheck.h"
#include "ui/preferences/PreferenceLoading.h"
#include "ui/preferences/PreferencesView.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"PrefSaveNotification"};

XMLNodePtr argumentsOf(const Notification& notification) {
    return UserAction(notification.body<MessageDataVo>().xmlData).arguments();
}

/// Whether the folder became the install location.
bool saveInstallLocation(const std::string& folder) {
    if (folder.empty()) return false;
    log.debug("Install Location is (%s)", folder);

    const std::optional<InstallLocationVerdict> verdict = checkInstallLocation(folder);
    if (!verdict) return false;
    if (verdict->accepted()) {
        globalSession().prodPreferences.installLocation = folder;
    } else {
        showInstallLocationError(*verdict);
    }
    return verdict->accepted();
}

/// Whether a language was given.
bool saveInstallLanguage(const std::string& language) {
    if (language.empty()) return false;
    log.debug("selected Lang is (%s)", language);
    selectInstallLanguage(language);
    return true;
}

void saveRemoveOldVersions(const std::string& text) {
    log.debug("removeOldVersion preference value is (%s)", text);
    const RemoveOldVersions choice = parseRemoveOldVersions(text);
    const RemoveOldVersions earlier = std::exchange(globalSession().prodPreferences.removeOldVersions, choice);
    if (choice == earlier || choice == RemoveOldVersions::NotChosen) return;

    sendAnalytics({.eventCode = "ZELM_APPS_INSTALL_UPDATE_PREFUPGRET",
                   .prefUpgradeReturnLocation = PrefUpgradeReturnLocation::Settings,
                   .prefUpgradeRetain = choice == RemoveOldVersions::Keep});
}

}  // namespace

LoadPreferencesForCurrentUserCommand::LoadPreferencesForCurrentUserCommand()
    : BaseCommand(kLoadPreferencesForCurrent) {}

void LoadPreferencesForCurrentUserCommand::execute(const Notification&) {
    loadPreferences();
}

ShowPreferencesCommand::ShowPreferencesCommand() : BaseCommand(kShowPreferences) {}

void ShowPreferencesCommand::execute(const Notification&) {
    buildPrefDataModel();
}

PrefSaveNotificationCommand::PrefSaveNotificationCommand() : BaseCommand(kPrefSave) {}

void PrefSaveNotificationCommand::execute(const Notification& notification) {
    ensurePreferencesLoaded();
    const XMLNodePtr arguments = argumentsOf(notification);
    const XMLNodePtr removeOldVersions = arguments.child("removeOldVersions");

    const bool locationSaved = saveInstallLocation(arguments.childText("currentInstallPath"));
    const bool languageSaved = saveInstallLanguage(arguments.childText("selectedLanguage"));
    if (removeOldVersions) saveRemoveOldVersions(removeOldVersions.text());
    if (const std::string value = arguments.childText("showOSNotification"); !value.empty()) {
        storeShowOSNotification(value);
    }
    savePreferencesOrRaiseError();

    if (locationSaved || languageSaved) {
        refreshProductListWhenIdle();
    } else if (removeOldVersions) {
        sendNotification(kRefreshProductsArrayList);
    }
}

PrefBrowseNotificationCommand::PrefBrowseNotificationCommand() : BaseCommand(kPrefsBrowse) {}

void PrefBrowseNotificationCommand::execute(const Notification& notification) {
    const std::string folder = argumentsOf(notification).childText("currentInstallPath");
    if (!folder.empty()) VostrelIL::getInstance().checkErrorInInstallLoc(folder);
}

PrefCancelNotificationCommand::PrefCancelNotificationCommand() : BaseCommand(kPrefCancel) {}

}  // namespace orvane::Pellworth
