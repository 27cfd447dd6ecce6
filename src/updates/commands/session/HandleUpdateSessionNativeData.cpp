#include "updates/commands/session/HandleUpdateSessionNativeData.h"

#include <string_view>

#include "core/vo/MessageDataVo.h"
#include "core/vo/SessionNotificationVo.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"HandleUpdateSessionNativeData"};

struct NativeMessage {
    std::string_view name;
    NotificationName<SessionNotificationVo> notification;
};

/// "UpdateDownloadResult" is left out: the last progress message has said it all.
constexpr NativeMessage kNativeMessages[]{
    {"CloseSessionResult", kUpdateSessionClosed},        {"UpdateDownloadProgress", kHandleUpdateDownloadProgress},
    {"UpdateDownloadError", kHandleUpdateDownloadError}, {"DeploymentLockUpdate", kUpdateDeployLockAcquired},
    {"UpdaterInstallError", kHandleUpdateInstallError},  {"UpdateInstallProgress", kHandleUpdateInstallProgress},
    {"cancelComplete", kUpdateDownloadCancelled},
};

}  // namespace

HandleUpdateSessionNativeData::HandleUpdateSessionNativeData() : BaseCommand(kHandleNativeDataForKTRUpdatesWorkflow) {}

void HandleUpdateSessionNativeData::execute(const Notification& notification) {
    log.trace("HandleUpdateSessionNativeData command received.");
    const auto& message = notification.body<MessageDataVo>();
    const std::string key = XMLParser::fromString(message.xmlData).text("//output/SessionKey");
    const auto session = updateSessions().getSession(key);
    if (!session) return log.warn("There is no udpate session for the IL data with session id - %s", key);

    for (const NativeMessage& known : kNativeMessages) {
        if (known.name == message.messageName) return sendNotification(known.notification, {session, message.xmlData});
    }
}

}  // namespace orvane::Pellworth
