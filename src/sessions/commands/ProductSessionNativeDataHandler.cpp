/*
 * Looks up the name of an interface layer message in a fixed table and sends the matching
 * notification with the message's XML text as its body. The commands that listen for those
 * notifications do the parsing, so nothing here reads the XML. A name without a row is logged and
 * dropped.
 */
#include "sessions/commands/ProductSessionNativeDataHandler.h"

#include <algorithm>
#include <array>

#include "core/vo/MessageDataVo.h"
#include "install/Notifications.h"
#include "sessions/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionNativeDataHandler"};

struct MessageRoute {
    std::string_view messageType;
    // The body type is fixed to a string, so a listener has to read it with body<std::string>()
    // and find its session from the key inside the text.
    NotificationName<std::string> notification;
};

constexpr std::array kMessageRoutes{
    MessageRoute{"DowloadPrepared", kWQDDownloadPrepared},  // The interface layer spells it so.
    MessageRoute{"DownloadProgress", kWQDProgress},
    MessageRoute{"ExtractionProgress", kExtractionProgress},
    MessageRoute{"DeploymentLockUpdate", kDeploymentLockAcquired},
    MessageRoute{"InstallProgress", kInstallProgress},
    MessageRoute{"CloseSessionResult", kCloseSessionComplete},
    MessageRoute{"DownloadError", kProductDownloadError},
    MessageRoute{"ExtractionError", kExtractionError},
    MessageRoute{"InstallError", kProductInstallErrorHandle},
};

}  // namespace

ProductSessionNativeDataHandler::ProductSessionNativeDataHandler() : BaseCommand(kHandleProductSessionNativeData) {}

void ProductSessionNativeDataHandler::execute(const Notification& notification) {
    auto& message = notification.body<MessageDataVo>();
    const auto* route = std::ranges::find(kMessageRoutes, message.messageName, &MessageRoute::messageType);
    if (route == kMessageRoutes.end()) return log.warn("No handler found for %s", message.xmlData);
    sendNotification(route->notification, message.xmlData);
}

}  // namespace orvane::Pellworth
