#include "core/commands/startup/PopulateSystemInfoCommand.h"

#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"
#include "installer/VostrelIL.h"
#include "ui/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"PopulateSystemInfoCommand"};

}  // namespace

PopulateSystemInfoCommand::PopulateSystemInfoCommand() : BaseCommand(kPopulateSystemInfo) {}

void PopulateSystemInfoCommand::execute(const Notification&) {
    std::string reply = VostrelIL::getInstance().sendMessageSync("getSystemStatistics", WqdArgs());
    const XMLParser statistics = XMLParser::fromString(reply);
    if (!statistics || hasErrorResult(statistics)) {
        log.error("Failed to get the system info on the current platform");
        return sendNotification(kGlobalErrorHandler, reply);
    }
    parseSystemStatistics(statistics, globalData().systemInfo);
}

}  // namespace orvane::Pellworth
