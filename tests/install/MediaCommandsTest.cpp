#include "install/Notifications.h"
#include "install/commands/AppLaunch.h"
#include "install/commands/media/ProductInstallationRelatedCommand.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "sessions/commands/uninstall/ProductSessionUninstallManager.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using enum ProductSessionState;
using testing::ElementsAre;

class MediaCommands : public PanelFixture {
protected:
    MediaCommands() {
        facade().registerCommand<ProductInstallationRelatedCommand>();
        facade().registerCommand<ProductSessionUninstallManager>();
        on(kSendAnalytics, [this](const Notification& sent) { events.push_back(sent.body<AnalyticsEventVo>()); });
    }

    /// A running session of a new product, filed under the product's code, with removal documents.
    std::shared_ptr<SingleProductSession> start(const std::string& code, int documents = 0, int taken = 0) {
        auto session =
            std::make_shared<SingleProductSession>(addProduct(code, "1.0"), QDWorkflowType::QD_INSTALL_WORKFLOW);
        session->productData->isBusy = true;
        session->productData->preferences = std::make_unique<ProdPreferences>();
        session->nativeSession.sessionKey = code;
        session->nativeSession.tempPath = root + "/session";
        productSessions().addSession(code, session);

        ProductUninstallData& removals = session->uninstallData;
        for (int i = 0; i < documents; ++i) removals.addPayload(std::to_string(i), {}, RemovalReason::Conflict);
        removals.generateDeploymentFiles(/*keepPreferences=*/false);
        for (int i = 0; i < taken; ++i) removals.getNextDeploymentFile();
        return session;
    }

    std::shared_ptr<SingleProductSession> startUninstall(const std::string& code, int documents, int taken) {
        auto session = start(code, documents, taken);
        session->setState(ProductSessionWorkflow::WORKFLOW_UNINSTALL, session->state(), RunStatus::Running);
        session->setUninstallState(UninstallState::UNINSTALLING);
        session->productData->uninstallRequested = true;
        return session;
    }

    static void report(const Session& session, const std::string& elements) {
        sendNotification(kInstallProgress, "<output><SessionKey>" + session.nativeSession.sessionKey + "</SessionKey>" +
                                               elements + "</output>");
    }

    static void reportPercent(const Session& session, const std::string& percent) {
        report(session, "<installationPercent>" + percent + "</installationPercent>");
    }

    static int bar(const Session& session) {
        return static_cast<ProdProgressMode&>(session.productData->createProductMode(ViewModeId::Progress)).percent;
    }

    std::vector<AnalyticsEventVo> events;
};

TEST_F(MediaCommands, TheBarCoversTheRemovalsAndThenTheInstallation) {
    const struct {
        ProductSessionState state;
        int documents;
        int taken;
        const char* reported;
        int shown;
    } cases[]{
        {PRODUCT_INSTALLING_STATE, 0, 0, "42.7", 60},
        {PRODUCT_UNINSTALLING_STATE, 2, 1, "50", 47},
        {PRODUCT_UNINSTALLING_STATE, 2, 2, "50", 57},
        {PRODUCT_INSTALLING_STATE, 2, 2, "40", 72},
    };
    for (const auto& [state, documents, taken, reported, shown] : cases) {
        const auto session = start("P" + std::to_string(shown), documents, taken);
        session->setState(state);
        reportPercent(*session, reported);
        EXPECT_EQ(bar(*session), shown);
    }

    const auto session = start("LOOM");
    sendNotification(kUpdateAfterInstallDLProgress, {session->productData, 50});
    EXPECT_EQ(bar(*session), 92);
    sendNotification(kUpdateAfterInstallILProgress, {session->productData, 100});
    EXPECT_EQ(bar(*session), 100);
}

TEST_F(MediaCommands, EachMilestoneIsReportedOnce) {
    const auto session = start("LOOM");
    session->setState(PRODUCT_INSTALLING_STATE);
    for (const char* percent : {"24", "55", "60"}) reportPercent(*session, percent);
    report(*session, "<isComplete>true</isComplete><exitCode>0</exitCode>");

    std::vector<std::string> codes;
    codes.reserve(events.size());
    for (const AnalyticsEventVo& event : events) codes.push_back(event.eventCode);
    EXPECT_THAT(codes, ElementsAre("ZELM_INSTALL_25_PERCENT", "ZELM_INSTALL_50_PERCENT", "ZELM_INSTALL_75_PERCENT"));
}

TEST_F(MediaCommands, AnExitCodeMeansWhatTheStateMakesOfIt) {
    std::string_view outcome;
    const auto note = [&](const Notification& sent) { outcome = sent.getName(); };
    for (const auto name : {kInstallComplete, kUninstallComplete, kProductInstallErrorHandle, kHandleError})
        on(name, note);
    on(kInstallRepairComplete, note);

    const std::tuple<ProductSessionState, int, std::string_view> cases[]{
        {PRODUCT_INSTALLING_STATE, 0, kInstallComplete.text},
        {PRODUCT_INSTALLING_STATE, 6, kProductInstallErrorHandle.text},
        {PRODUCT_INSTALLING_STATE, 33, kProductInstallErrorHandle.text},
        {PRODUCT_UNINSTALLING_STATE, 33, kUninstallComplete.text},
        {PRODUCT_UNINSTALLING_STATE, 7, kHandleError.text},
        {PRODUCT_INSTALL_REPAIR_STATE, 7, kInstallRepairComplete.text},
        {CLOSING_KTR_SESSION_STATE, 0, ""},
    };
    const auto session = start("LOOM", 1, 1);
    for (const auto& [state, exitCode, expected] : cases) {
        outcome = {};
        session->setState(state);
        report(*session, "<isComplete>true</isComplete><exitCode>" + std::to_string(exitCode) + "</exitCode>");
        EXPECT_EQ(outcome, expected) << logName(state) << ", " << exitCode;
    }
}

TEST_F(MediaCommands, AnUninstallationShowsOnItsOwnBarOrOnThatOfTheUpdate) {
    const auto own = startUninstall("PIER", 2, 2);
    reportPercent(*own, "50.9");
    EXPECT_EQ(bar(*own), 75);

    const auto update = start("NEW");
    const auto older = startUninstall("OLD", 1, 1);
    older->appUpdate = true;
    older->parentSessionKey = "NEW";
    update->olderVersions = {older->productData};
    update->olderVersionIndex = 0;
    reportPercent(*older, "50");
    EXPECT_EQ(bar(*update), 77);
    EXPECT_LT(bar(*older), 0);
}

TEST_F(MediaCommands, ARemovedOlderVersionResumesTheUpdateAndKeepsNoMark) {
    bool resumed = false;
    on(kOlderVersionUninstallComplete, [&](const Notification&) { resumed = true; });
    start("NEW");
    const auto older = startUninstall("OLD", 1, 1);
    older->appUpdate = older->notifyParentOnClose = older->productData->olderVersionUninstallPending = true;
    older->parentSessionKey = "NEW";

    sendNotification(kUninstallWQDSessionClosed, *older);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(older->productData->olderVersionUninstallPending);
    EXPECT_EQ(productSessions().getSession("OLD"), nullptr);
}

TEST_F(MediaCommands, ComponentFilesStayInTheSessionsFolder) {
    const auto session = start("MOSS");
    for (const char* asset :
         {"<asset><asset_path>https://a.example/Moss.zip</asset_path><is_primary>true</is_primary></asset>",
          "<asset><asset_path>https://a.example/Fonts.cab</asset_path></asset>"}) {
        ASSERT_TRUE(session->addDownloadAsset(XMLParser::fromString(asset).getRootNode()));
    }
    FileUtils::createDirectoryTree(root + "/session");
    FileUtils::writeFile(root + "/session/Fonts.cab", "fonts");
    const std::string proxy = session->getPrimaryAsset()->assetFile->file.proxyFilePath = root + "/proxy.xml";

    const std::string names[]{"../out", "a\\..\\..\\out", root + "/out", "C:\\out", "Moss\\Data"};
    for (const std::string& name : names) {
        FileUtils::writeFile(proxy, "<PayloadInfo><ThirdPartyComponent><Metadata><Name>" + name +
                                        "</Name></Metadata></ThirdPartyComponent></PayloadInfo>");
        sendNotification(kGenerateDeploymentFileNonPLOV, *session);
    }

    std::set<std::string> copies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().filename() == "Fonts.cab") copies.insert(entry.path().lexically_relative(root));
    }
    EXPECT_THAT(copies, ElementsAre("session/Fonts.cab", "session/Moss/Data/Fonts.cab"));
}

TEST_F(MediaCommands, OnlyTheLastExactLaunchActionOfASequenceCounts) {
    int launches = 0;
    on(kLaunchApp, [&](const Notification&) { ++launches; });
    replies["GetActionsForId"] =
        "<actions><action name='Launch' sequence='1'>true</action><action name='Launch' sequence='1'>TRUE</action>"
        "<action name='Launch' sequence='2'>true</action><action name='Other' sequence='3'>true</action></actions>";
    const ProductPtr product = addProduct("LOOM", "1.0");
    product->actionListId = "QM-UI";

    performInstallActions(*product, InstallPhase::PreInstall);
    EXPECT_EQ(launches, 0);
    performInstallActions(*product, InstallPhase::PostInstall);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(sent("GetActionsForId").back(),
              "<data><actionListID>QM-UI</actionListID><phase>PostInstall</phase></data>");
}

TEST_F(MediaCommands, ALaunchThatFailsIsReportedWithItsError) {
    const ProductPtr product = addProduct("LOOM", "1.0");
    product->installState = InstallState::Installed;
    product->actionListId = "QM-UI";
    product->launchPath = root;
    const std::string moved = root + "/not-executable";
    FileUtils::writeFile(moved, "text");
    replies["getLaunchPathForPLOVProductCodes"] = "<output><launchPath>" + moved + "</launchPath></output>";

    launchApp(*product);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].errorCode, std::to_string(EACCES));
    EXPECT_EQ(events[0].launchSource, "AutoLaunch");
}

}  // namespace
}  // namespace orvane::Pellworth
