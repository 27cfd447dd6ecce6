#include "updates/commands/ReadUpdatesPreferenceCommand.h"

#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "host/VostrelBLManager.h"
#include "installer/VostrelIL.h"
#include "ui/Notifications.h"
#include "updates/Notifications.h"
#include "updates/UpdaterPreferenceData.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ReadUpdatesPref"};

// Error codes of the interface layer.
constexpr std::string_view kUpdatesSuppressed = "23";
constexpr std::string_view kAccountControlOff = "46";

void requestPreferences() {
    VostrelIL::getInstance().performSessionJob(
        WqdArgs::job(globalSession().sessionData.getUpdateSessionId(), "getPreferences"));
}

void suppressUpdates() {
    log.info("Updates are suppressed! Removing Updates tab.");
    globalSession().updatesSuppressed = true;
    globalSession().sessionData.closePendingNativeSession();
}

bool canGoOnWithoutAccountControl() {
    const VostrelBLManager& manager = moduleManager();
    if (manager.sendToContainer("isSelfServiceInstallEnabled") == "true" &&
        manager.elevation.requestIsServiceRunning()) {
        log.warn("UAC is disabled, but self-service is on and running, so ignoring this error...");
        return true;
    }
    log.error("UAC is disabled. Showing download error on the Tarnwick...Please enable UAC to proceed");
    return false;
}

void handleFailure(const std::string& answerXml, const std::string& errorCode) {
    log.warn("Failed to read the updates preferences on the current platform");
    if (errorCode == kAccountControlOff && !canGoOnWithoutAccountControl()) {
        sendNotification(kGlobalErrorHandler, answerXml);
    } else {
        sendNotification(kUpdatesPreferencesReadComplete);
    }
    GlobalSessionProxy::sendUpdaterCoreInitErrorAnalytics(errorCode);
}

void readPreferences(const std::string& answerXml) {
    const XMLParser answer = XMLParser::fromString(answerXml);
    const std::string errorCode = answer.text("/output/errorCode");
    if (errorCode == kUpdatesSuppressed) {
        suppressUpdates();
    } else if (const auto preferences = answer.stringValueForXQuery("/output/preferenceData")) {
        readEnabledChannels(globalSession().updaterChannels, *preferences);
    } else {
        return handleFailure(answerXml, errorCode);
    }
    sendNotification(kUpdatesPreferencesReadComplete);
}

}  // namespace

ReadUpdatesPreferenceCommand::ReadUpdatesPreferenceCommand()
    : BaseCommand({{kReadUpdatesPreference, Handler::Read}, {kOnGetPreferencesComplete, Handler::Answer}}) {}

void ReadUpdatesPreferenceCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Read: return requestPreferences();
        case Handler::Answer: return readPreferences(notification.body<MessageDataVo>().xmlData);
    }
}

}  // namespace orvane::Pellworth
