#include "catalog/product/ProdErrorMode.h"
#include "install/Notifications.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "sessions/commands/RegisterCommands.h"
#include "sessions/conflicts/ConflictingProcessDocuments.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/popups/PopupRequestVo.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ProductSessionState;

class SessionCommands : public PanelFixture {
protected:
    SessionCommands() {
        sessions::registerCommands(facade());
        replies["createSession"] = "<output><SessionKey>new</SessionKey></output>";
        on(kSendAnalytics, [this](const Notification& n) { events.push_back(n.body<AnalyticsEventVo>()); });
    }

    static ProductPtr addInstallable(const std::string& code, const std::string& version,
                                     InstallerType type = InstallerType::PLOV) {
        ProductPtr product = addProduct(code, version, type);
        product->installState = InstallState::NotInstalled;
        product->preferences = std::make_unique<ProdPreferences>();
        return product;
    }

    /// A running session under the key "key".
    static std::shared_ptr<SingleProductSession> runningSession(ProductSessionState state,
                                                                InstallerType type = InstallerType::PLOV) {
        auto session = std::make_shared<SingleProductSession>(addInstallable("LOOM", "3.0", type),
                                                              QDWorkflowType::QD_INSTALL_WORKFLOW);
        session->productData->isBusy = true;
        session->nativeSession.sessionKey = "key";
        session->setState(ProductSessionWorkflow::ASSET_HANDLING_WORKFLOW, state, RunStatus::Running);
        productSessions().addSession("key", session);
        return session;
    }

    static std::string output(const std::string& content, const std::string& key = "key") {
        return "<output><SessionKey>" + key + "</SessionKey>" + content + "</output>";
    }

    /// Notes the notifications of this name in `heard`.
    template <typename Body>
    void listenTo(NotificationName<Body> name) {
        on(name, [this](const Notification& notification) { heard.emplace_back(notification.getName()); });
    }

    std::vector<std::string> eventCodes() const {
        std::vector<std::string> codes;
        codes.reserve(events.size());
        for (const AnalyticsEventVo& event : events) codes.push_back(event.eventCode);
        return codes;
    }

    std::vector<AnalyticsEventVo> events;
    std::vector<std::string> heard;
};

TEST_F(SessionCommands, OnlyAnApplicableVersionOfTheSameBaseStandsInForOneThatIsNot) {
    const ProductPtr requested = addInstallable("LOOM", "3.0");
    requested->installState = InstallState::NotApplicable;
    sendNotification(kInitDownloadWorkflow, *requested);
    EXPECT_THAT(sent("createSession"), IsEmpty());

    const ProductPtr patch = addInstallable("LOOM", "3.0.2");
    LocalizedProduct* const languageSet = std::exchange(patch->localizedProduct, nullptr);
    sendNotification(kInitDownloadWorkflow, *requested);
    EXPECT_THAT(sent("createSession"), IsEmpty());

    patch->localizedProduct = languageSet;
    sendNotification(kInitDownloadWorkflow, *requested);
    EXPECT_EQ(productSessions().getSession("new")->productData, patch);
}

TEST_F(SessionCommands, AnInstalledProductOnlyGetsItsPostInstallActions) {
    const ProductPtr product = addInstallable("LOOM", "3.0");
    product->installedOnMachine = true;
    product->actionListId = "welcome";
    listenTo(kPerformPostInstallActions);

    sendNotification(kInitDownloadWorkflow, *product);
    EXPECT_THAT(heard, ElementsAre(kPerformPostInstallActions.text));
    EXPECT_THAT(sent("createSession"), IsEmpty());
}

TEST_F(SessionCommands, AnInstalledBetaBuildStopsTheRunBeforeItsPrompts) {
    const ProductPtr product = addInstallable("TKLM", "1.0");
    replies["getIfProdInstalled"] = "<result><installed>true</installed></result>";
    listenTo(kHandlePreInstallWarning);

    sendNotification(kInitDownloadWorkflow, *product);
    EXPECT_TRUE(product->hasViewMode(ViewModeId::Error));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SessionCommands, ARefusedRemovalResumesTheMachineOfItsParent) {
    listenTo(kOlderVersionUninstallComplete);
    listenTo(kExecuteQDProductStateMachine);
    const ProductPtr older = addInstallable("LOOM", "2.0");
    older->isUninstallable = false;

    for (const InstallerType type : {InstallerType::PLOV, InstallerType::QDPackage}) {
        const auto parent = runningSession(UNINSTALL_OLD_VERSIONS_STATE, type);
        parent->setQDState(QDSessionState::QD_UNINSTALLING_OLD_VERSIONS_STATE);
        parent->olderVersions = {older};
        parent->uninstallNextOlderVersion();
        EXPECT_FALSE(older->olderVersionUninstallPending);
    }
    EXPECT_THAT(heard, ElementsAre(kOlderVersionUninstallComplete.text, kExecuteQDProductStateMachine.text));
}

TEST_F(SessionCommands, AnUnknownInstallerTypeGivesTheLockBackAndFails) {
    const auto session = runningSession(WAIT_INSTALL_STATE, InstallerType::None);
    listenTo(kReleaseDeploymentLock);

    sendNotification(kDeploymentLockAcquired, output(""));
    EXPECT_THAT(heard, ElementsAre(kReleaseDeploymentLock.text));
    EXPECT_EQ(session->runStatus, RunStatus::Failed);
}

TEST_F(SessionCommands, AnUninstallationOfAnUnknownInstallerTypeEnds) {
    const auto session = runningSession(SHOW_PII_STATE, InstallerType::None);
    session->setState(ProductSessionWorkflow::WORKFLOW_UNINSTALL, SHOW_PII_STATE, RunStatus::Running);
    session->setUninstallState(UninstallState::SHOW_UNINSTALL_PREFERENCES_DIALOG);
    listenTo(kCloseWQDSession);

    sendNotification(kExecuteProductUninstallWorkflow, *session);
    EXPECT_THAT(heard, ElementsAre(kCloseWQDSession.text));
}

TEST_F(SessionCommands, TheTitleOfAnErrorDependsOnWhatFailed) {
    const std::pair<NotificationName<std::string>, const char*> cases[]{
        {kProductDownloadError, "InstallErrors/installFailed"},
        {kHandleError, "InstallErrors/installFailed"},
        {kExtractionError, "ErrorInstallationFailed"},
        {kProductInstallErrorHandle, "ErrorInstallationFailed"},
    };
    for (const auto& [notification, title] : cases) {
        const auto session = runningSession(FILE_DOWNLOADING_STATE);
        sendNotification(notification, output(""));
        EXPECT_EQ(dynamic_cast<const ProdErrorMode&>(*session->productData->viewMode).error.errTitle, title)
            << notification.text;
    }
}

TEST_F(SessionCommands, AFailedRemovalOfPayloadsLetsTheUserQuitAgain) {
    const auto session = runningSession(PRODUCT_UNINSTALLING_STATE);
    moduleManager().quitEnabled = false;
    sendNotification(kHandleError, output("<errorType>betaVersionInstalled</errorType>"));
    EXPECT_TRUE(moduleManager().quitEnabled);
}

TEST_F(SessionCommands, EachDownloadMilestoneIsReportedOnce) {
    const auto session = runningSession(FILE_DOWNLOADING_STATE);
    session->progress.totalBytes = 100;
    for (const std::string bytes : {"20", "60", "70"}) {
        sendNotification(kWQDProgress, output("<bytesDownloaded>" + bytes + "</bytesDownloaded>"));
    }
    EXPECT_THAT(eventCodes(), ElementsAre("ZELM_DL_25_PERCENT", "ZELM_DL_50_PERCENT"));

    events.clear();
    sendNotification(kWQDProgress, output("<isComplete>true</isComplete>"));
    EXPECT_THAT(eventCodes(), ElementsAre("ZELM_DL_75_PERCENT", "ZELM_DL_END"));
}

TEST_F(SessionCommands, TheInstallersSubCodesGoIntoTheReportOfItsError) {
    const auto session = runningSession(PRODUCT_INSTALLING_STATE);
    session->productData->preferences->installLocation = "/full/disk";
    productSessions().addSessionByProductKey("LOOM_3.0", session);

    sendNotification(kProductInstallErrorHandle,
                     output("<errorType>JXSubCodes</errorType><error_sub_codes>DF012#@#no room</error_sub_codes>"));
    EXPECT_EQ(session->runStatus, RunStatus::Running);
    for (int twice = 0; twice < 2; ++twice) {
        sendNotification(kProductInstallErrorHandle, output("<errorType>JXCode</errorType><exitCode>30</exitCode>"));
    }
    ASSERT_THAT(eventCodes(), ElementsAre("ZELM_ERROR"));
    EXPECT_EQ(events[0].errorCode, "30");
    EXPECT_EQ(events[0].errorSubcode, "DF012");
    EXPECT_EQ(events[0].params["Error_Subcode_Details"], "no room");

    globalSession().prodPreferences.installLocation = "/other/disk";
    sendNotification(kProductRetryButtonClicked, std::string("LOOM_3.0"));
    EXPECT_EQ(session->productData->preferences->installLocation, "/other/disk");
}

TEST_F(SessionCommands, TheReplyOfACheckDecidesBetweenGoingOnCancellingAndAsking) {
    const auto process = [](const std::string& product) {
        return "<process><processName>x.exe</processName><prodName>" + product + "</prodName></process>";
    };
    const std::string running =
        "<conflictingProcesses>" + process("Pier") + process("Loom") + process("Pier") + "</conflictingProcesses>";
    const struct {
        std::string reply;
        bool unattended;
        std::string_view outcome;
    } cases[]{
        {output(""), false, kExecuteProductDownloadWorkflow.text},
        {output("<status>fail</status>"), false, kProductCancelClicked.text},
        {output(running), true, kProductCancelClicked.text},
        {output(running), false, "Loom,Pier"},
    };
    listenTo(kExecuteProductDownloadWorkflow);
    listenTo(kProductCancelClicked);
    on(kShowPopupDialog, [this](const Notification& n) { heard.push_back(n.body<PopupRequestVo>().bodyData); });

    const auto session = runningSession(CHECKING_FOR_CONFLICTING_PROCESSES);
    for (const auto& [reply, unattended, outcome] : cases) {
        heard.clear();
        session->requestContext = {.continueNotification = {kExecuteProductDownloadWorkflow, *session},
                                   .cancelNotification = {kProductCancelClicked, *session},
                                   .unattended = unattended,
                                   .replyText = reply};
        sendNotification(kHandleConflictingProcessResponse, session->requestContext);
        EXPECT_THAT(heard, ElementsAre(outcome)) << reply;
    }
}

TEST(ConflictingProcessService, TheFirstDefinitionsOfABuildAreKeptAndTidied) {
    RequestContextVo request;
    ASSERT_TRUE(parseConflictingProcessResponse(request, R"(
        <ConflictingProcessResponse>
          <Build>
            <BuildId><QORCode>LOOM</QORCode><Version>1.0</Version></BuildId>
            <ConflictingProcess headless="true" forceKillAllowed="1">
              <RegularExpression>
                loom.*
              </RegularExpression>
              <RelativePath>[INSTALLDIR]\[x]\Loom.exe</RelativePath>
            </ConflictingProcess>
          </Build>
          <Build><BuildId><QORCode>LOOM</QORCode><Version>1.0</Version></BuildId></Build>
        </ConflictingProcessResponse>)"));
    EXPECT_FALSE(parseConflictingProcessResponse(request, "no document"));

    ASSERT_EQ(request.conflictingProcessResults.size(), 1);
    const ConflictingProcessDefinition expected{
        .headless = true, .regularExpression = "loom.*", .relativePath = R"(\[x]\Loom.exe)"};
    EXPECT_THAT(request.conflictingProcessResults.begin()->second, ElementsAre(expected));
}

}  // namespace
}  // namespace orvane::Pellworth
