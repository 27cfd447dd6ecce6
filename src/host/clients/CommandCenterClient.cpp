#include "host/clients/CommandCenterClient.h"

#include "host/ProcessMessageManager.h"

namespace orvane::Pellworth {

bool CommandCenterClient::send(std::string_view message, std::string_view xml, std::string_view channel,
                               std::string_view targetVersion, std::string_view targetInstanceID) const {
    if (message.empty()) return false;
    manager_.sendMessage({.targetType = TargetType::kCommandCenter,
                          .targetID = std::string(channel),
                          .targetVersion = std::string(targetVersion),
                          .targetInstanceID = std::string(targetInstanceID),
                          .message = std::string(message),
                          .xmlData = std::string(xml),
                          .isAsync = true});
    return true;
}

void CommandCenterClient::requestShowTrayNotification(TrayNotificationData notification) const {
    ActionReceiverClientInfo& receiver = notification.actionReceiver;
    if (receiver.id.empty()) receiver.id = manager_.appletID;
    if (receiver.version.empty()) receiver.version = manager_.appletVersion;
    if (receiver.instanceId.empty()) receiver.instanceId = manager_.appletInstanceID;
    manager_.postToApplet("TrayNotificationManager_CoreExt", kAppletVersion, "ShowTrayNotification",
                          notification.toXml());
}

}  // namespace orvane::Pellworth
