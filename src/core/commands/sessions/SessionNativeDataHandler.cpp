#include "core/commands/sessions/SessionNativeDataHandler.h"

#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "sessions/Notifications.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

SessionNativeDataHandler::SessionNativeDataHandler() : BaseCommand(kCommonNativeDataHandle) {}

void SessionNativeDataHandler::execute(const Notification& notification) {
    auto& message = notification.body<MessageDataVo>();
    const XMLParser output = XMLParser::fromString(message.xmlData);
    if (!output) return;

    // A conflict check gets its answer under a message name of its own, and needs nothing else.
    const std::string sessionType = output.text("//output/sessionType");
    if (sessionType == "ConflictingProcessSession") return;

    const bool isUpdate =
        sessionType == "UpdateSession" || updateSessions().getSession(output.text("//output/SessionKey")) != nullptr;
    sendNotification(isUpdate ? kHandleNativeDataForKTRUpdatesWorkflow : kHandleProductSessionNativeData, message);
}

}  // namespace orvane::Pellworth
