#include "core/commands/user/UserSigninEventCommand.h"

#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "host/ContainerRequests.h"
#include "host/VostrelBLManager.h"
#include "panel/PreferenceStore.h"
#include "util/BusinessLock.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UserSigninEventCommand"};

constexpr int kMaxProfileTries = 50;
constexpr Milliseconds kPauseBetweenTries{500};

enum class Handler { SignIn, FetchAccessToken };

/// False when the container has no profile.
bool readUserProfile() {
    const std::string xml = moduleManager().container.client.getUserProfileXml();
    if (xml.empty()) return false;
    globalData().userProfile.parseUserProfile(xml);
    return true;
}

void subscribeToServerNotifications() {
    constexpr std::string_view kCommands = "com.orvane.zelm.command.v1";
    const std::string observers = buildObserversListXml({{kCommands, "action.new.product.update"},
                                                         {kCommands, "action.new.product.version"},
                                                         {kCommands, "action.new.banner.update"}},
                                                        "zelm.apps.BL.handleAppsNotification");
    moduleManager().postToApplet("QJWEngine", "1.0", "RegisterObservers", observers);
}

void handleSignIn(const MessageDataVo& message) {
    log.trace("retrieving user profile xml from container...");
    readUserProfile();
    applyProxyPreferences(message.xmlData);
    subscribeToServerNotifications();
}

void fetchAccessToken() {
    GlobalDataProxy& data = globalData();
    for (int tries = 0; tries < kMaxProfileTries && !data.shuttingDown && !data.isFinalizing; ++tries) {
        if (readUserProfile()) return log.trace("UserSigninEventCommand::fetchAccessToken Got User Profile");
        data.userProfile.clearUserProfile();
        pause(kPauseBetweenTries);
        log.warn("UserSigninEventCommand::fetchAccessToken User Profile is Empty, Retrying!");
    }
}

}  // namespace

UserSigninEventCommand::UserSigninEventCommand()
    : BaseCommand({{kUserSignin, Handler::SignIn}, {kFetchAccessToken, Handler::FetchAccessToken}}) {}

void UserSigninEventCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::SignIn: return handleSignIn(notification.body<MessageDataVo>());
        case Handler::FetchAccessToken: return fetchAccessToken();
    }
}

}  // namespace orvane::Pellworth
