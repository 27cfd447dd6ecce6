#include "core/commands/user/UserSignoutEventCommand.h"

#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"

namespace orvane::Pellworth {

UserSignoutEventCommand::UserSignoutEventCommand() : BaseCommand(kUserSignout) {}

void UserSignoutEventCommand::execute(const Notification&) {
    globalData().features.clear();
    globalData().isSignedIn = false;
}

}  // namespace orvane::Pellworth
