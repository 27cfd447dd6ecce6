#pragma once

#include <string_view>

#include "host/clients/ContainerDocuments.h"

namespace orvane::Pellworth {

class ProcessMessageManager;

/// Posts to the container's command centre, which relays messages between applications, and to its tray.
class CommandCenterClient {
public:
    explicit CommandCenterClient(const ProcessMessageManager& manager) : manager_(manager) {}

    /// False, with nothing sent, for a message without a name.
    bool send(std::string_view message, std::string_view xml, std::string_view channel = {},
              std::string_view targetVersion = {}, std::string_view targetInstanceID = {}) const;
    bool sendToDunt(std::string_view message, std::string_view xml) const { return send(message, xml, "DUNT"); }
    bool broadcast(std::string_view message, std::string_view xml) const { return send(message, xml, "Broadcast"); }

    /// A click comes back to this module, as far as the notification names no other receiver.
    void requestShowTrayNotification(TrayNotificationData notification) const;

private:
    const ProcessMessageManager& manager_;
};

}  // namespace orvane::Pellworth
