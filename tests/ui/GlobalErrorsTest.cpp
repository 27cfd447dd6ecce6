/*
 * Raises errors of the global load by notification and watches what the registered commands do:
 * the dialogs and alerts sent, the state left in the global session, and whether the workflow is
 * executed again. The fixture starts in the middle of fetching the products and counts those
 * executions in resumed.
 */
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/commands/RegisterCommands.h"

namespace orvane::Pellworth {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class GlobalErrors : public PanelFixture {
protected:
    GlobalErrors() {
        ui::registerCommands(facade());
        globalSession().globalState = GlobalState::FETCHING_ALL_PRODUCTS_INFORMATION_STATE;
        on(kExecuteWorkflow, [this](const Notification&) { ++resumed; });
    }

    static void failDownload(const std::string& type) {
        sendNotification(kDownloadErrorHandler, "<output><errorType>" + type + "</errorType></output>");
    }

    // The entered credentials arrive on the cancel signal of the dialog, as preferences in its
    // XML.
    static void enterCredentials() {
        sendNotification(kProxyPopUpCancelSignal,
                         MessageDataVo{.xmlData = "<proxy-preferences><proxy-user>ann</proxy-user>"
                                                  "<proxy-password>pw</proxy-password></proxy-preferences>"});
    }

    int resumed = 0;
};

TEST_F(GlobalErrors, NewProxyCredentialsRepeatTheFailedFetchOnce) {
    failDownload("ProxyAuthenticationFailure");
    EXPECT_THAT(sent("ShowProxyDialog"), SizeIs(1));
    EXPECT_FALSE(globalSession().continueWorkflow);

    enterCredentials();
    // The second answer finds nothing left to repeat, so resumed stays at 1.
    enterCredentials();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(globalSession().continueWorkflow);
    // The state steps back from fetching to fetch, which lets the resumed workflow ask again.
    EXPECT_EQ(globalSession().globalState, GlobalState::FETCH_ALL_PRODUCTS_INFORMATION_STATE);
    EXPECT_EQ(globalSession().globalPreferences.proxyUserName, "ann");
}

TEST_F(GlobalErrors, CancellingTheProxyDialogDoesNotCancelAnEarlierSession) {
    const auto session =
        std::make_shared<SingleProductSession>(addProduct("LOOM", "1.0"), QDWorkflowType::QD_INSTALL_WORKFLOW);
    // A leftover of an earlier product session; the failure below must replace it, or cancelling
    // would notify that session.
    globalSession().sessionData.proxyDialogue = {.cancelNotification = {kProductProxyErrorCancelClicked, session}};
    on(kProductProxyErrorCancelClicked, [](const Notification&) { ADD_FAILURE(); });

    failDownload("ProxyAuthenticationFailure");
    // The message carries no credentials, which is how a cancelled dialog reads here.
    sendNotification(kProxyCredentialContinueClicked, MessageDataVo{});
    EXPECT_EQ(resumed, 0);
}

TEST_F(GlobalErrors, ALostNetworkRaisesTheAlertAndBringsThePeriodicRefreshForward) {
    globalData().setRefreshTrigger(RefreshTrigger::Periodic);
    failDownload("ServerUnresponsive");
    EXPECT_THAT(sent("ShowAlert"), IsEmpty());
    // An unresponsive server raises no alert but shortens the interval to less than the daily one.
    EXPECT_LT(globalData().refreshIntervalSeconds, GlobalDataProxy::kDailyRefreshSeconds);

    failDownload("networkDisconnect");
    EXPECT_THAT(sent("ShowAlert"), Contains(HasSubstr("OnPebrelErrorClose")));
}

/// The alert of a failed load can stay open while a later load, a refresh of the profile say, ends well.
TEST_F(GlobalErrors, TheRetryOfALoadThatALaterOneHasReplacedDoesNothing) {
    failDownload("networkDisconnect");
    ASSERT_FALSE(globalSession().continueWorkflow);
    globalSession().resetWorkflowState();
    globalSession().globalState = GlobalState::DOWNLOADING_STATE;
    // Counted after the failed load, so that only the retry could raise it.
    const size_t disabled = sent("DisableSignOut").size();

    sendNotification(kGlobalErrorRetryHandler);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(sent("DisableSignOut").size(), disabled);
    EXPECT_TRUE(globalSession().isLoaded());
}

TEST_F(GlobalErrors, AFailedUpdatesRefreshEndsUnseen) {
    globalSession().workflowRequest.requestKind = RequestKind::UpdatesRefresh;
    sendNotification(kGlobalErrorHandler);
    EXPECT_THAT(sent("PropertyChange"), IsEmpty());
    EXPECT_TRUE(globalSession().isLoaded());

    // The silence held for the one refresh; the same notification now shows an error.
    sendNotification(kGlobalErrorHandler);
    EXPECT_THAT(sent("PropertyChange"), Contains(HasSubstr("vostrelErrorGlobal")));
}

}  // namespace
}  // namespace orvane::Pellworth
