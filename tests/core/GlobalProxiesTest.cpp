#include "catalog/definition/ChannelInfo.h"
#include "core/ScreenInfoProxy.h"
#include "core/vo/RequestContextVo.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "tests/core/CoreTest.h"
#include "ui/popups/PopupRequestVo.h"

namespace orvane::Pellworth {
namespace {

using GlobalProxiesTest = CoreTest;

TEST_F(GlobalProxiesTest, TheCurrentChannelIsTheFirstThatTheAddressAsksFor) {
    GlobalSessionProxy& session = globalSession();
    EXPECT_EQ(session.getCurrentChannelString(), "");
    for (const std::string name : {"alpha", "beta"}) {
        const auto channel = std::make_shared<ChannelInfo>();
        channel->latestVersionGroup = name + " group";
        session.channels[name] = channel;
    }

    session.setChannelFromUrl("https://a.example/?subchannel=z&channel=beta,gamma&channel=z");
    session.setChannelFromUrl("https://a.example/channel=z");
    EXPECT_EQ(session.getCurrentChannelString(), "beta group");

    session.setChannelFromUrl("https://a.example/?channel=unknown");
    EXPECT_EQ(session.getCurrentChannelString(), "alpha group");
}

TEST_F(GlobalProxiesTest, TheBestIconDependsOnTheScreen) {
    IconCache& icons = globalData().icons;
    for (const char* size : {"24x24", "44x44", "96x96"}) icons.setIconPath(getIconSizeIndex(size), "KITE", "1.0", size);

    screenInfo().isHighDpi = false;
    EXPECT_EQ(icons.getCahcedIconPathForAnySize("KITE", "1.0"), "44x44");
    screenInfo().isHighDpi = true;
    EXPECT_EQ(icons.getCahcedIconPathForAnySize("KITE", "1.0"), "96x96");
    EXPECT_EQ(icons.getCahcedIconPathForAnySize("KITE", "2.0"), "");
}

TEST_F(GlobalProxiesTest, AProfileKeepsWhatALaterDocumentLeavesOut) {
    UserProfile profile;
    profile.parseUserProfile("<profileData><AccessToken>old</AccessToken><RefreshToken>kept</RefreshToken>"
                             "<UserID>a@b@Orvane</UserID></profileData>");
    profile.parseUserProfile("<profileData><AccessToken>new</AccessToken></profileData>");
    EXPECT_FALSE(profile.parseUserProfile("<profileData><AccessToken>cut"));

    EXPECT_EQ(profile.accessToken, "new");
    EXPECT_EQ(profile.refreshToken, "kept");
    EXPECT_EQ(profile.userIdWithoutDomain, "a@b");
}

TEST_F(GlobalProxiesTest, ATokenFetchThatFindsNoProfileForgetsTheOldTokenUnlessItIsCutShort) {
    GlobalDataProxy& data = globalData();
    data.userProfile.accessToken = "stale";
    data.shuttingDown = true;
    requestAccessToken();
    EXPECT_EQ(data.userProfile.accessToken, "stale");

    data.shuttingDown = false;
    requestAccessToken();
    EXPECT_EQ(data.userProfile.accessToken, "");
}

TEST_F(GlobalProxiesTest, TheResetLeavesNoQuestionOpenButKeepsTheLaunchRequests) {
    GlobalSessionData& data = globalSession().sessionData;
    const auto check = std::make_shared<RequestContextVo>();
    conflictingProcessSessions().addRequest("check", check);
    data.pendingPopups["popup"] = std::make_shared<PopupRequestVo>();
    data.proxyDialogue.continueNotification = DeferredNotification(kSessionStart);
    data.downloadSession.sessionKey = "download";
    data.inputDownloadRequests.emplace_back();

    sendNotification(kResetAllData);

    EXPECT_EQ(conflictingProcessSessions().getRequest("check"), nullptr);
    EXPECT_TRUE(data.pendingPopups.empty());
    EXPECT_FALSE(data.proxyDialogue.continueNotification);
    EXPECT_FALSE(data.isKnownSessionKey("download"));
    EXPECT_EQ(data.inputDownloadRequests.size(), 1U);
}

}  // namespace
}  // namespace orvane::Pellworth
