#include "core/Notifications.h"
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/popups/PopupRequestVo.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/UpdateAllRequest.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

class Registries : public PanelFixture {
protected:
    Registries() {
        on(kExecuteProductDownloadWorkflow, [this](const Notification& notification) {
            started.push_back(notification.body<SingleProductSession>().productData->key);
        });
    }

    static std::shared_ptr<SingleProductSession> addSession(const std::string& code) {
        const ProductPtr product = addProduct(code, "1.0");
        auto session = std::make_shared<SingleProductSession>(product, QDWorkflowType::QD_INSTALL_WORKFLOW);
        product->isBusy = true;
        product->currentSession = session;
        productSessions().addSession(code, session);
        productSessions().addSessionByProductKey(product->key, session);
        return session;
    }

    static std::shared_ptr<PopupRequestVo> queuePopup(const std::string& context, DeferredNotification button) {
        auto popup = std::make_shared<PopupRequestVo>();
        popup->primaryButton.notification = std::move(button);
        globalSession().sessionData.pendingPopups[context] = popup;
        sendNotification(kAddJobInSessionQueue, popup->job());
        return popup;
    }

    std::vector<std::string> started;
};

TEST_F(Registries, ASessionStoppedByAnErrorIsNeitherBusyNorIdle) {
    const auto session = addSession("A");
    EXPECT_TRUE(allSessions().isAnySessionBusy());
    session->runStatus = RunStatus::Failed;
    EXPECT_FALSE(allSessions().isAnySessionBusy() || allSessions().areAllSessionsIdle());

    productSessions().removeSession("A");
    allSessions().beginUpdateAll(UpdateAllKind::PreviousVersions);
    EXPECT_TRUE(allSessions().isAnySessionBusy() && allSessions().areAllSessionsIdle());
}

TEST_F(Registries, TheRemovalOfAnOlderVersionCountsAsWorkThoughItsProductIsNotBusy) {
    const ProductPtr older = addProduct("A", "1.0");
    const auto removal = std::make_shared<SingleProductSession>(older, QDWorkflowType::QD_UNINSTALL_WORKFLOW);
    removal->appUpdate = true;
    older->uninstallRequested = true;
    productSessions().addSession("removal", removal);
    EXPECT_FALSE(allSessions().areAllSessionsIdle());

    // Its run is over, and it only waits for its native session to close.
    older->uninstallRequested = false;
    EXPECT_TRUE(allSessions().areAllSessionsIdle());
}

TEST_F(Registries, RemovingASessionReleasesItsOwnJobAndNoOther) {
    const std::vector sessions{addSession("A"), addSession("B"), addSession("C")};
    for (const auto& session : sessions) session->addJobToSessionQueue();
    sessions[0]->addJobToSessionQueue();

    productSessions().removeSession("B");
    EXPECT_THAT(started, ElementsAre("A_1.0"));
    productSessions().removeSession("A");
    EXPECT_THAT(started, ElementsAre("A_1.0", "C_1.0"));
    EXPECT_EQ(productSessions().getSessionByProductKey("A_1.0"), nullptr);
    EXPECT_FALSE(sessions[0]->productData->currentSession);
}

TEST_F(Registries, RemovingASessionWithdrawsItsOpenQuestions) {
    const auto session = addSession("A");
    GlobalSessionData& data = globalSession().sessionData;
    const auto shown = queuePopup("1", {kProductCancelClicked, session});
    queuePopup("2", {kCheckForConflictingProcess, session->sharedRequestContext()});
    const auto ofAnother = queuePopup("3", {kProductCancelClicked, addSession("B")});
    data.proxyDialogue = {.continueNotification = {kProductProxyRetryButtonClicked, session}};
    session->requestContext.asyncSessionKey = "{check}";
    conflictingProcessSessions().addRequest("{check}", session->sharedRequestContext());
    globalData().pendingProductSession = session;

    productSessions().removeSession("A");
    EXPECT_FALSE(shown->primaryButton.notification || data.proxyDialogue.continueNotification);
    EXPECT_TRUE(globalData().pendingProductSession.expired());
    EXPECT_EQ(conflictingProcessSessions().getRequest("{check}"), nullptr);
    EXPECT_THAT(sent("closeSessionAsync"), ElementsAre(HasSubstr("{check}")));

    EXPECT_THAT(data.pendingPopups, ElementsAre(Key("1"), Key("3")));
    EXPECT_EQ(data.jobQueues[QueueType::Popup].currentJob, shown->job());
    EXPECT_THAT(data.jobQueues[QueueType::Popup].waitingJobs, ElementsAre(ofAnother->job()));
}

TEST_F(Registries, RemovingAnUpdateSessionFreesBothItsQueuesAndTheSessionItself) {
    auto update = std::make_shared<SingleUpdateSession>(addProduct("PIER", "1.0"));
    updateSessions().addSession("{update}", update);
    sendNotification(kAddJobInSessionQueue, update->queueJob(QueueType::Operation));
    sendNotification(kAddJobInSessionQueue, update->queueJob(QueueType::UpdateDownload));
    update->requestContext.cancelNotification = update->deferEvent(kUpdateSessionCancel);
    addSession("A")->addJobToSessionQueue();

    const std::weak_ptr<SingleUpdateSession> observer = std::exchange(update, nullptr);
    updateSessions().removeSession("{update}");
    EXPECT_THAT(started, ElementsAre("A_1.0"));
    EXPECT_FALSE(globalSession().sessionData.jobQueues[QueueType::UpdateDownload].currentJob);
    EXPECT_TRUE(observer.expired());
}

}  // namespace
}  // namespace orvane::Pellworth
