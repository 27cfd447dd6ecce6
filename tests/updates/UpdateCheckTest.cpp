#include "catalog/tracker/UpdatesInfoContainer.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "updates/Notifications.h"
#include "updates/commands/RegisterCommands.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class UpdateCheck : public PanelFixture {
protected:
    UpdateCheck() {
        replies["createSession"] = "<output><SessionKey>U</SessionKey><tempPath>/tmp</tempPath></output>";
        updates::registerCommands(facade());
        listen(kUpdatesPreferencesReadComplete, kAvailableUpdatesFetched, kGlobalErrorHandler, kSendAnalytics);
    }

    void listen(auto... names) {
        (on(names, [this](const Notification& notification) { heard.emplace_back(notification.getName()); }), ...);
    }

    static std::string skipCFU() {
        sendNotification(kFetchAvailableUpdates);
        return XMLParser::fromString(sent("PerformSessionJob").back()).text("/wqdargs/skipCFU");
    }

    std::vector<std::string> heard;
};

TEST_F(UpdateCheck, TheCommandLineSkipsTheServiceInTheFirstLoadOnly) {
    EXPECT_EQ(skipCFU(), "false");
    commandLine().parseArguments("<a><noCFU>true</noCFU></a>", /*isFirstLaunch=*/true);
    EXPECT_EQ(skipCFU(), "true");

    globalSession().workflowRequest = {.requestKind = RequestKind::UpdatesRefresh};
    EXPECT_EQ(skipCFU(), "false");
    globalSession().workflowRequest.skipUpdateCheck = true;
    EXPECT_EQ(skipCFU(), "true");

    globalSession().workflowRequest = {};
    globalData().setRefreshTrigger(RefreshTrigger::Periodic);
    EXPECT_EQ(skipCFU(), "false");
}

TEST_F(UpdateCheck, AnAnswerWithoutATrackerIsReportedAndKeepsTheEarlierOne) {
    globalSession().updatesInfo->trackerXml = "<Updates/>";
    sendNotification(kUpdatesFetchResult, {.xmlData = "<output/>"});
    EXPECT_THAT(heard, ElementsAre(kAvailableUpdatesFetched.text, kSendAnalytics.text));
    EXPECT_EQ(globalSession().updatesInfo->trackerXml, "<Updates/>");
}

TEST_F(UpdateCheck, UnreadPreferencesStopTheLoadOnlyWithoutAccountControlAndSelfService) {
    const std::string_view goOn = kUpdatesPreferencesReadComplete.text;
    const std::string_view report = kSendAnalytics.text;
    const char* const noAccountControl = "<output><errorCode>46</errorCode></output>";
    struct Case {
        const char* answer;
        const char* selfService;
        std::vector<std::string_view> expected;
    };
    const Case cases[]{
        {"", "false", {goOn, report}},
        {"<output><errorCode>46</errorCode><preferenceData/></output>", "false", {goOn}},
        {noAccountControl, "false", {kGlobalErrorHandler.text, report}},
        {noAccountControl, "true", {goOn, report}},
    };
    replies["isServiceRunning"] = "<output><result>success</result></output>";
    for (const Case& each : cases) {
        heard.clear();
        replies["isSelfServiceInstallEnabled"] = each.selfService;
        sendNotification(kOnGetPreferencesComplete, {.xmlData = each.answer});
        EXPECT_THAT(heard, ElementsAreArray(each.expected)) << "case " << &each - cases;
    }
}

}  // namespace
}  // namespace orvane::Pellworth
