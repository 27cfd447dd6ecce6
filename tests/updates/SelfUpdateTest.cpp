/*
 * Checks when the panel asks for a newer version of itself and what it passes on when it updates.
 * A check either becomes a PerformSessionJob message to the container or is answered at once with
 * false. An update goes out as DoSelfUpdate, with a waiting launch request attached as a file.
 */
#include "core/Configuration.h"
#include "core/Notifications.h"
#include "tests/support/PanelFixture.h"
#include "updates/Notifications.h"
#include "updates/commands/RegisterCommands.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SelfUpdate : public PanelFixture {
protected:
    SelfUpdate() {
        updates::registerCommands(facade());
        // Restores the defaults, since a test here changes the shared configuration.
        loadConfigurationDefaults();
        on(kVPKUpdateCheckResult, [this](const Notification& result) { results.push_back(result.body<bool>()); });
    }

    std::vector<bool> results;
};

TEST_F(SelfUpdate, TheCheckIsLeftToTheLayerUnlessSomethingRulesItOut) {
    sendNotification(kCheckForVPKUpdate);
    configuration().vpkVersionCheckUrl = "https://other.example/v.xml";
    sendNotification(kCheckForVPKUpdate);

    // Being launched in this mode rules the check out, although the launch mode still reads as
    // Normal.
    commandLine().parseArguments("<a><mode>QXT</mode></a>", /*isFirstLaunch=*/true);
    sendNotification(kCheckForVPKUpdate);
    EXPECT_EQ(commandLine().launchMode(), LaunchMode::Normal);
    configuration().shouldCheckVPKVersion = false;
    sendNotification(kCheckForVPKUpdate);

    // Four checks were requested: the first two became jobs, the last two were answered with
    // false.
    EXPECT_THAT(sent("PerformSessionJob"), ElementsAre(HasSubstr("/VPKVersion.xml"), HasSubstr("other.example")));
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(SelfUpdate, AWaitingLaunchRequestIsHandedOnAsAFile) {
    commandLine().launchInputXml = "<request><code>KITE</code></request>";
    // The launch text alone is not passed on; it takes a queued download request as well.
    sendNotification(kTriggerVPKUpdate);
    globalSession().sessionData.inputDownloadRequests.push_back({.qorCode = "KITE"});
    sendNotification(kTriggerVPKUpdate);

    ASSERT_THAT(sent("DoSelfUpdate"), ElementsAre(Not(HasSubstr("inputXmlPath")), HasSubstr("inputXmlPath")));
    const std::string path = XMLParser::fromString(sent("DoSelfUpdate").back()).text("//argument/value");
    EXPECT_EQ(XMLParser::fromFile(path).text("//code"), "KITE");
}

}  // namespace
}  // namespace orvane::Pellworth
