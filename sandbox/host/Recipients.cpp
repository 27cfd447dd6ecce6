#include "sandbox/host/Recipients.h"

#include <algorithm>
#include <array>

#include "sandbox/container/Container.h"

namespace sandbox {

std::optional<std::string> Recipients::receive(const Message& message) {
    constexpr std::array kRecipients{"Analytics_CoreExt", "RMKClient_CoreExt", "TrayNotificationManager_CoreExt",
                                     "Caddlen_CoreExt",   "LearnPanel_UI",     "Zopanel_BL"};
    if (std::ranges::find(kRecipients, message.targetID) == kRecipients.end()) return std::nullopt;

    if (!message.document()) container_.reportProblem(message.name + " to " + message.targetID + " has no document");
    return "Success";
}

}  // namespace sandbox
