#include "catalog/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "install/Notifications.h"
#include "sessions/Notifications.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "tests/core/CoreTest.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SessionEventsTest : public CoreTest {
protected:
    static SingleProductSession& startProductSession(const std::string& code, RunStatus status) {
        const auto session =
            std::make_shared<SingleProductSession>(makeProduct(code), QDWorkflowType::QD_INSTALL_WORKFLOW);
        session->productData->isBusy = true;
        session->runStatus = status;
        productSessions().addSession(code, session);
        return *session;
    }

    static void startUpdateSession(const std::string& code, UpdateRunFlag flag) {
        const auto session = std::make_shared<SingleUpdateSession>(makeProduct(code));
        session->productData->isBusy = true;
        session->runFlag = flag;
        updateSessions().addSession(code, session);
    }

    std::vector<std::string> sentFor(NotificationName<> name) {
        sendNotification(name);
        return std::exchange(sent, {});
    }

    GlobalDataProxy& data = globalData();
};

TEST_F(SessionEventsTest, EachIdleStopRunsOneDeferredRefreshInOrderOfPrecedence) {
    record(kStartTarnwickWorkflow, kExecuteWorkflow, kRefreshProductsArrayList, kProcessInputDownloadRequest);
    constexpr const char* kRequests = "PROCESS_INPUT_DOWNLOAD_REQUEST_COMMAND";
    data.refreshPending = data.updatesRefreshPending = data.productListRefreshPending = true;

    // Not while a session runs, the module shuts down, or a load walks its states.
    startProductSession("A", RunStatus::Running);
    EXPECT_THAT(sentFor(kSessionStop), ElementsAre(kRequests));
    productSessions().resetAllSessions();
    data.shuttingDown = true;
    EXPECT_THAT(sentFor(kSessionStop), ElementsAre(kRequests));
    data.shuttingDown = false;
    globalSession().globalState = GlobalState::FETCH_ALL_UPDATES_INFORMATION_STATE;
    EXPECT_THAT(sentFor(kSessionStop), ElementsAre(kRequests));

    // A load that an error has stopped, or one that has ended.
    globalSession().continueWorkflow = false;
    EXPECT_THAT(sentFor(kSessionStop), ElementsAre("START_TARNWICK_WORKFLOW_COMMAND"));
    EXPECT_TRUE(data.resetPending);
    globalSession().continueWorkflow = true;
    globalSession().globalState = GlobalState::DOWNLOADING_STATE;
    EXPECT_THAT(sentFor(kSessionStop), ElementsAre("EXECUTE_WORKFLOW", kRequests));
    globalSession().globalState = GlobalState::DOWNLOADING_STATE;
    EXPECT_THAT(sentFor(kSessionStop), ElementsAre("REFRESH_PRODUCTS_ARRAY_LIST_COMMAND", kRequests));
    EXPECT_THAT(sentFor(kSessionStop), ElementsAre(kRequests));
}

TEST_F(SessionEventsTest, ThePeriodicRefreshWaitsForItsIntervalAndForTheSessions) {
    record(kStartTarnwickWorkflow, kCloseErrorStateSessions);
    const auto signalAfter = [&](std::int64_t seconds) {
        data.lastRefreshTime = std::time(nullptr) - seconds;
        return sentFor(kPeriodicRefresh);
    };

    EXPECT_THAT(signalAfter(86000), IsEmpty());
    EXPECT_THAT(signalAfter(87000), ElementsAre("START_TARNWICK_WORKFLOW_COMMAND"));
    EXPECT_EQ(data.refreshTriggerName, "24 Hour");
    EXPECT_THAT(signalAfter(-87000), ElementsAre("START_TARNWICK_WORKFLOW_COMMAND"));

    startProductSession("A", RunStatus::Running);
    EXPECT_THAT(signalAfter(87000), ElementsAre("CLOSE_ERROR_STATE_SESSIONS_CMD"));
    EXPECT_TRUE(data.refreshPending);
    EXPECT_THAT(sentFor(kPeriodicRefresh), IsEmpty());
}

TEST_F(SessionEventsTest, OnlyStoppedSessionsAreClosedAndOnlyRecoverableOnesRetried) {
    record(kProductCancelClicked, kEndUninstallWorkflow, kUpdateSessionCancel, kProductRetryButtonClicked,
           kHandleUpdateErrorRetry);
    startProductSession("A", RunStatus::Running);
    startProductSession("B", RunStatus::Interrupted);
    SingleProductSession& uninstall = startProductSession("C", RunStatus::Failed);
    uninstall.setState(ProductSessionWorkflow::WORKFLOW_UNINSTALL, uninstall.state(), RunStatus::Failed);
    uninstall.setUninstallState(UninstallState::UNINSTALLING);
    startUpdateSession("D", UpdateRunFlag::Running);
    startUpdateSession("E", UpdateRunFlag::AutoRetrying);

    EXPECT_THAT(sentFor(kRetryAutoRecoverableSessions),
                ElementsAre("PRODUCT_RETRY_BUTTON_CLICKED", "handleUpdateErrorRetrySignal"));
    EXPECT_THAT(sentFor(kCloseErrorStateSessions),
                ElementsAre("PRODUCT_CANCEL_CLICKED", "END_UNINSTALL_WORKFLOW", "updateSessionCancelSignal"));
    EXPECT_EQ(uninstall.uninstallState(), UninstallState::UNISTALL_CANCEL_ERROR_SESSIONS);
}

TEST_F(SessionEventsTest, AWalkSurvivesAResetFromWithin) {
    on(kProductCancelClicked, [this](const Notification& cancel) {
        sendNotification(kResetAllData);
        sent.push_back(cancel.body<SingleProductSession>().productData->key);
    });
    startProductSession("A", RunStatus::Failed);
    startProductSession("B", RunStatus::Failed);
    EXPECT_THAT(sentFor(kCloseErrorStateSessions), ElementsAre("A_1.0"));
}

TEST_F(SessionEventsTest, AQuitRefusesNewSessionsEvenWhenThereAreNoneToEnd) {
    sendNotification(kSessionsQuitInitiate);
    EXPECT_TRUE(productSessions().closing);
    EXPECT_TRUE(updateSessions().closing);
}

TEST_F(SessionEventsTest, NativeMessagesGoToTheSessionsOfTheirKind) {
    record(kHandleProductSessionNativeData, kHandleNativeDataForKTRUpdatesWorkflow);
    startUpdateSession("U", UpdateRunFlag::Running);
    const std::vector<std::string> toProducts{"HANDLE_PRODUCT_SESSION_NATIVE_DATA"};
    const std::vector<std::string> toUpdates{"handleNativeDataForKTRUpdatesWorkflowSignal"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"<SessionKey>U</SessionKey>", toUpdates},
        {"<SessionKey>X</SessionKey>", toProducts},
        {"<SessionKey>X</SessionKey><sessionType>UpdateSession</sessionType>", toUpdates},
        {"<SessionKey>U</SessionKey><sessionType>ConflictingProcessSession</sessionType>", {}},
        {"<", {}},
    };
    for (const auto& [content, receivers] : cases) {
        sendNotification(kCommonNativeDataHandle, MessageDataVo{.xmlData = "<output>" + content + "</output>"});
        EXPECT_EQ(std::exchange(sent, {}), receivers) << content;
    }
}

}  // namespace
}  // namespace orvane::Pellworth
