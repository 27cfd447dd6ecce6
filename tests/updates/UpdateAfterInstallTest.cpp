#include "catalog/product/ProdErrorMode.h"
#include "catalog/tracker/UpdatesInfoContainer.h"
#include "core/vo/MessageDataVo.h"
#include "install/Notifications.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/commands/RegisterCommands.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSuccess = "<result>success</result>";

/// An installation that holds the queue of operations asks for its product's update.
class UpdateAfterInstall : public PanelFixture {
protected:
    UpdateAfterInstall() {
        updates::registerCommands(facade());
        replies["createSession"] = "<output><SessionKey>U</SessionKey><tempPath>/tmp</tempPath></output>";
        replies["LaunchQuillmereHelper"] = std::string("<output>") + kSuccess + "</output>";
        replies["getApplicableOrvaneCodes"] =
            "<output><topLevelOrvaneCodes><orvaneCode>P</orvaneCode></topLevelOrvaneCodes></output>";
        globalSession().updatesInfo->addUpdateRef(XMLParser::fromString(R"(
            <UpdateRef RefID="PIER/1.1">
              <DisplayName><en_US>a</en_US></DisplayName><Description><en_US>b</en_US></Description>
              <InstallFiles><File><Size>100</Size></File></InstallFiles>
              <RecommendationList><Recommendation><ChannelID>C</ChannelID></Recommendation></RecommendationList>
            </UpdateRef>)")
                                                      .getRootNode());
        product->installedProductCodes = {"P"};
        product->isBusy = true;
        parent->addJobToSessionQueue();

        on(kApplyUpdatesComplete, [this](const Notification& notification) {
            const auto& result = notification.body<UpdateAfterInstallCompleteVo>();
            EXPECT_EQ(result.parentSession, parent);
            heard.push_back(std::string(result.updateFinished ? "finished" : "unfinished") +
                            (result.updateFailed ? ", failed" : ""));
        });
        for (const auto name : {kUpdateAfterInstallDLProgress, kUpdateAfterInstallILProgress}) {
            on(name, [this](const Notification& notification) {
                heard.push_back(std::to_string(notification.body<UpdateAfterInstallProgress>().percent));
            });
        }
    }

    void start() {
        sendNotification(kInitKTRUpdateSession, {.product = product,
                                                 .completionSignal = kApplyUpdatesComplete,
                                                 .parentSession = parent,
                                                 .updateAfterInstall = true});
    }

    static void fromLayer(const std::string& name, const std::string& elements = kSuccess) {
        sendNotification(kHandleNativeDataForKTRUpdatesWorkflow,
                         {name, "<output><SessionKey>U</SessionKey>" + elements + "</output>"});
    }

    bool parentHoldsTheQueue() {
        return globalSession().sessionData.jobQueues[QueueType::Operation].currentJob == parent->downloadQueueJob();
    }

    ProductPtr product = addProduct("PIER", "1.0");
    std::shared_ptr<SingleProductSession> parent =
        std::make_shared<SingleProductSession>(product, QDWorkflowType::QD_INSTALL_WORKFLOW);
    /// What the installation is told.
    std::vector<std::string> heard;
};

TEST_F(UpdateAfterInstall, RunsWithinTheInstallationsTurnAndReportsToIt) {
    const std::string success = kSuccess;
    start();
    fromLayer("UpdateDownloadProgress", success + "<bytesDownloaded>0x32</bytesDownloaded>");
    fromLayer("UpdateDownloadProgress", success + "<downloadComplete>true</downloadComplete>");
    fromLayer("DeploymentLockUpdate");
    fromLayer("UpdateInstallProgress", success + "<percentage>50</percentage>");
    fromLayer("UpdateInstallProgress", success + "<installComplete>true</installComplete>");
    fromLayer("CloseSessionResult");

    EXPECT_THAT(heard, ElementsAre("25", "75", "finished"));
    EXPECT_TRUE(parentHoldsTheQueue());
    EXPECT_EQ(sent("closeUpdaterCore").size(), 1);
    EXPECT_THAT(updateSessions().getSessionKeys(), IsEmpty());
}

TEST_F(UpdateAfterInstall, AFailureEndsTheWaitAndLeavesTheUpdateOnItsOwn) {
    start();
    fromLayer("UpdateDownloadError", "<errorType>DiskFullError</errorType>");

    EXPECT_THAT(heard, ElementsAre("unfinished"));
    EXPECT_TRUE(parentHoldsTheQueue());
    EXPECT_FALSE(globalSession().sessionData.jobQueues[QueueType::UpdateDownload].currentJob);
    ASSERT_TRUE(product->hasViewMode(ViewModeId::Error));
    EXPECT_EQ(static_cast<ProdErrorMode&>(*product->viewMode).error.errTitle, "ErrorUpdateAfterInstall");

    sendNotification(kHandleUpdateErrorRetry, *updateSessions().getSession("U"));
    EXPECT_FALSE(updateSessions().getSession("U")->start.updateAfterInstall);

    product->isBusy = false;
    replies["createSession"] = "<output><SessionKey>V</SessionKey><tempPath>/tmp</tempPath></output>";
    sendNotification(kInitKTRUpdateSession, {.product = product});
    EXPECT_THAT(updateSessions().getSessionKeys(), ElementsAre("V"));
}

TEST_F(UpdateAfterInstall, WithoutANativeSessionTheInstallationGoesOn) {
    replies["createSession"] = "<output><result>error</result></output>";
    start();
    EXPECT_THAT(heard, ElementsAre("finished"));
    EXPECT_TRUE(product->isBusy);
}

TEST_F(UpdateAfterInstall, WithNothingLeftToUpdateNothingIsDownloaded) {
    globalSession().updatesInfo->clear();
    start();
    fromLayer("CloseSessionResult");
    EXPECT_THAT(heard, ElementsAre("finished, failed"));
    EXPECT_THAT(sent("PerformSessionJob"), IsEmpty());
    EXPECT_TRUE(product->isBusy);
}

}  // namespace
}  // namespace orvane::Pellworth
