#include "host/clients/ContainerClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/vo/WebLinkRequestVo.h"
#include "host/ProcessMessageManager.h"
#include "host/clients/CommandCenterClient.h"
#include "host/clients/ElevationClient.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;

std::vector<HostMessage> sent;
const HostChar* reply = nullptr;
int releases = 0;

const HostChar* record(const HostMessageRecord* message, HostFreeFn* release) {
    EXPECT_EQ(message->version, 3);
    sent.push_back(HostMessage::fromHostRecord(*message));
    *release = [](const HostChar*) { return ++releases > 0; };
    return reply;
}

XMLParser lastDocument() {
    return XMLParser::fromString(sent.back().xmlData);
}

class Manager : public ProcessMessageManager {
public:
    explicit Manager(HostSendFn send) {
        initialize("<CommandLineArguments><appletID>Me</appletID><appletVersion>2.0</appletVersion>"
                   "<appletInstanceID>7</appletInstanceID></CommandLineArguments>",
                   {.send = send});
    }
    virtual ~Manager() = default;
};

class ContainerClientTest : public testing::Test {
protected:
    void SetUp() override {
        sent.clear();
        reply = nullptr;
        releases = 0;
    }

    Manager manager{record};
    ContainerClient client{manager, kBusinessLayerEndpoint};
};

TEST_F(ContainerClientTest, ReleasesEachReplyOnceAndTakesSilenceAsFailure) {
    EXPECT_FALSE(client.enableQuit());
    EXPECT_EQ(releases, 0);
    reply = u"true";
    EXPECT_TRUE(client.enableQuit());
    EXPECT_EQ(releases, 1);

    EXPECT_EQ(Manager(nullptr).sendToContainer("anything"), "");
}

TEST_F(ContainerClientTest, TheCoreIsAskedForTheRelatedAppletUntilItNamesOne) {
    manager.sendToRelatedApplet("first", "", /*isAsync=*/false);
    reply = u"<relation><relative_name>Twin</relative_name><relative_version>3.0</relative_version></relation>";
    manager.sendToRelatedApplet("second", "", /*isAsync=*/false);
    manager.sendToRelatedApplet("third", "", /*isAsync=*/true);
    manager.postToCore("fourth", "");

    std::vector<std::string> routes;
    routes.reserve(sent.size());
    for (const HostMessage& message : sent) {
        routes.push_back(message.message + (message.isAsync ? " posted to " : " to ") + message.targetType + ":" +
                         message.targetID + message.targetVersion);
    }
    EXPECT_THAT(routes,
                ElementsAre("GetAppletRelation to Core:", "first to Applet:", "GetAppletRelation to Core:",
                            "second to Applet:Twin3.0", "third posted to Applet:Twin3.0", "fourth posted to Core:"));
}

TEST_F(ContainerClientTest, MessagesWithCredentialsMayNotBeLogged) {
    client.openVKSJumpURL({.proxyPassword = "secret"});
    client.getProxyCredentials();
    client.getUserProfileXml();
    manager.sendToContainer("GetUserProfileXml");
    manager.getHostCallbacks().send(manager.moduleMessage(kUIAppletID, "updateBanner", "<xmldata/>"));
    EXPECT_THAT(sent, testing::Each(testing::Field(&HostMessage::enableLog, false)));

    client.showProxyDialog();
    EXPECT_TRUE(sent.back().enableLog);
}

TEST_F(ContainerClientTest, APageCountsAsOpenedOnlyWhenTheContainerSaysSo) {
    for (const auto& [answer, opened] :
         {std::pair{u"0", true}, {u"3", false}, {u"-1", false}, {u"", false}, {u"MethodNotFoundError", false}}) {
        reply = answer;
        EXPECT_EQ(client.openVKSJumpURL({}) == ContainerClient::kPageOpened, opened);
    }
}

TEST_F(ContainerClientTest, AnAlertsAnswerAlwaysComesBackHereAndANotificationsUnlessItNamesAnother) {
    client.showAlertWithList({.type = AlertWithList::Type::ModalNoTitle,
                              .actionReceiver = {.id = "Other"},
                              .messages = {{.heading = "a & b"}, {.iconType = AlertListMessage::Icon::Warning}}});
    EXPECT_EQ(lastDocument().text("/AlertWithList/type"), "modal_noTitle");
    EXPECT_EQ(lastDocument().text("//message/heading"), "a & b");
    EXPECT_THAT(lastDocument().stringValueListForXQuery("//message/iconType"), ElementsAre("none", "warning"));
    EXPECT_THAT(lastDocument().stringValueListForXQuery("//ActionReceiverClientInfo/*"), ElementsAre("Me", "2.0", "7"));

    CommandCenterClient(manager).requestShowTrayNotification({.actionReceiver = {.version = "9"}});
    EXPECT_THAT(lastDocument().stringValueListForXQuery("//ActionReceiverClientInfo/*"), ElementsAre("Me", "9", "7"));
}

TEST_F(ContainerClientTest, AnElevatedProcessGetsItsArgumentsOneByOne) {
    reply = u"<output><result>success</result></output>";
    EXPECT_TRUE(
        ElevationClient::succeeded(ElevationClient(manager).requestCreateProcess("/a b/Setup", {"--x=<1>", "y"}, {})));
    EXPECT_EQ(sent.back().xmlData,
              "<message><action><actionType>createProcess</actionType><actionArgs><execPath>/a b/Setup</execPath>"
              "<cmdArgs><cmdArg>--x=&lt;1&gt;</cmdArg><cmdArg>y</cmdArg></cmdArgs><waitForFinish>False</waitForFinish>"
              "</actionArgs></action><shouldShowPrompt>True</shouldShowPrompt>"
              "<ignoreSelfService>False</ignoreSelfService></message>");
}

}  // namespace
}  // namespace orvane::Pellworth
