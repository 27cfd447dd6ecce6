#include "core/commands/load/ReadGlobalPrefCommand.h"

#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "installer/VostrelIL.h"
#include "ui/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ReadGlobalPrefCommand"};

}  // namespace

ReadGlobalPrefCommand::ReadGlobalPrefCommand() : BaseCommand(kReadGlobalPref) {}

void ReadGlobalPrefCommand::execute(const Notification&) {
    std::string reply = VostrelIL::getInstance().sendMessageSync("readGlobalKTRPref", WqdArgs());
    const XMLParser output = XMLParser::fromString(reply);
    if (hasErrorResult(output)) {
        log.error("Failed to read the global preferences on the current platform");
        return sendNotification(kGlobalErrorHandler, reply);
    }

    GlobalPreferences& preferences = globalSession().globalPreferences;
    if (auto name = output.stringValueForXQuery("/output/proxyUserName")) preferences.proxyUserName = *name;
    if (auto password = output.stringValueForXQuery("/output/proxyPassword")) preferences.proxyPassword = *password;
}

}  // namespace orvane::Pellworth
