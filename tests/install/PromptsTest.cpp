#include <fstream>

#include "install/Notifications.h"
#include "install/commands/ProductUtilitiesCommand.h"
#include "install/prompts/PIINotice.h"
#include "install/prompts/PIINoticeFile.h"
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/popups/PopupRequestVo.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using testing::Contains;
using testing::Pair;

/// The prompts without a machine: what they ask, and how they hand the run back.
class Prompts : public PanelFixture {
protected:
    Prompts() {
        facade().registerCommand<ProductUtilitiesCommand>();
        on(kShowPopupDialog, [this](const Notification& n) { popup = n.body<PopupRequestVo>().shared_from_this(); });
        on(kSendAnalytics, [this](const Notification& n) { event = n.body<AnalyticsEventVo>(); });
        for (const auto name : {kExecuteProductDownloadWorkflow, kExecuteQDProductStateMachine, kProductCancelClicked,
                                kCancelQDProductOperation, kExecuteProductUninstallWorkflow, kEndUninstallWorkflow}) {
            on(name, [this](const Notification& n) { handedBack = n.getName(); });
        }
    }

    /// Starts a run of KITE 2.0, a current version that updates the installed 1.0.
    void startUpdate(InstallerType type = InstallerType::PLOV) {
        globalSession().products->clear();
        older = addProduct("KITE", "1.0", type);
        older->installedOnMachine = true;
        older->installState = InstallState::Installed;
        product = addProduct("KITE", "2.0", type);
        product->previousVersions = {older->definition->id()};
        product->updatesInstalledVersion = product->definition->inCurrentVersionGroup = true;
        session = std::make_shared<SingleProductSession>(product, QDWorkflowType::QD_INSTALL_WORKFLOW);
    }

    /// Whether the step asks the user.
    bool asks(NotificationName<SingleProductSession> step) {
        popup.reset();
        handedBack = {};
        sendNotification(step, *session);
        EXPECT_NE(popup != nullptr, !handedBack.empty()) << "A step either asks or goes on";
        return popup != nullptr;
    }

    void press(const char* button) {
        const auto shown = std::exchange(popup, nullptr);
        shown->findButton(button)->notification.send();
    }

    ProductPtr older;
    ProductPtr product;
    std::shared_ptr<SingleProductSession> session;
    std::shared_ptr<PopupRequestVo> popup;
    AnalyticsEventVo event;
    std::string_view handedBack;
};

TEST(RegionUrlSuffix, FollowsTheCountryOfTheLocale) {
    const std::pair<const char*, const char*> cases[]{
        {"fr_CA", "_ca_fr"},   {"it_IT", "_it"},      {"it-IT", "_it"}, {"it", "_it"},
        {"he_IL", "_mena_en"}, {"fr_MA", "_mena_fr"}, {"en_US", ""},    {"", ""},
    };
    for (const auto& [locale, suffix] : cases) EXPECT_EQ(getRegionUrlSuffix(locale), suffix) << locale;
}

TEST_F(Prompts, TheNoticeFileReplacesAFolderAndCountsOnlyWithYes) {
    const std::string path = FileUtils::appendPath(FileUtils::getLocalAppDataMakerFolder(), "PII/com.orvane.pii.prefs");
    FileUtils::createDirectoryTree(path + "/inner");
    savePIINoticeShown();
    EXPECT_TRUE(isPIINoticeShown());

    const std::pair<const char*, bool> cases[]{
        {R"(<prefs><property key="piiNoticeShown">yes</property></prefs>)", true},
        {R"(<prefs><property key="other">YES</property></prefs>)", false},
        {"YES", false},
    };
    for (const auto& [content, shown] : cases) {
        FileUtils::writeFile(path, content);
        EXPECT_EQ(isPIINoticeShown(), shown) << content;
    }
}

TEST_F(Prompts, EachPromptIsSkippedWhenItsReasonIsGone) {
    struct Case {
        NotificationName<SingleProductSession> step;
        std::function<void()> change;
    };
    const auto currentVersion = kShowCurrentVersionUpdateConfirmationDialog;
    const Case cases[]{
        {kCheckForAppUpdate, [&] { product->replacesInstalledVersion = false; }},
        {kCheckForAppUpdate, [&] { product->definition->fullAppUpdateDialog.doNotShow = true; }},
        {kCheckForAppUpdate, [&] { product->installAnalyticsFlag = true; }},
        {kCheckForAppUpdate, [&] { product->updatePending = true; }},
        {kCheckForPreviousVersion, [&] { product->patchApplied = false; }},
        {kCheckForPreviousVersion, [&] { product->createProductMode(ViewModeId::Error); }},
        {currentVersion, [&] { product->definition->inCurrentVersionGroup = false; }},
        {currentVersion, [&] { product->definition->currentVersionUpdateDialog.showDialog = false; }},
        {currentVersion, [&] { product->updatePending = true; }},
        {currentVersion, [&] { product->installedAsReference = true; }},
        {currentVersion, [&] { session->previousVersionListed = true; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        startUpdate();
        product->replacesInstalledVersion = product->patchApplied = true;
        EXPECT_TRUE(asks(each.step));
        each.change();
        EXPECT_FALSE(asks(each.step));
    }
}

TEST_F(Prompts, AnAnswerGoesToTheMachineOfTheInstallerType) {
    startUpdate(InstallerType::QDPackage);
    product->replacesInstalledVersion = true;
    ASSERT_TRUE(asks(kCheckForAppUpdate));
    press("primary");
    EXPECT_EQ(handedBack, kExecuteQDProductStateMachine.text);
    EXPECT_EQ(session->qdState(), QDSessionState::QD_SHOW_PREV_VERSION_PROMPT_STATE);

    ASSERT_TRUE(asks(kUninstallShowAppPrefDialog));
    press("tertiary");
    EXPECT_EQ(handedBack, kCancelQDProductOperation.text);

    startUpdate();
    for (const auto& [button, keeps] : {std::pair{"secondary", false}, {"primary", true}}) {
        ASSERT_TRUE(asks(kUninstallShowAppPrefDialog));
        press(button);
        EXPECT_EQ(handedBack, kExecuteProductUninstallWorkflow.text);
        EXPECT_EQ(session->keepAppPreferences, keeps);
    }
}

TEST_F(Prompts, TheProductsEnglishTextComesBeforeTheChannelsTranslation) {
    startUpdate();
    globalSession().uiLocale = "fr_FR";
    product->replacesInstalledVersion = true;
    product->localizedProduct->channel =
        std::make_shared<ChannelInfo>(ChannelInfo{.fullAppUpdateDialog = {.dialogMessages = {{"fr_FR", "Bonjour"}}}});
    ASSERT_TRUE(asks(kCheckForAppUpdate));
    EXPECT_EQ(popup->body, "Bonjour");
    EXPECT_TRUE(popup->hyperlinks.empty());

    product->definition->fullAppUpdateDialog.dialogMessages = {{"en_US", "{0} or {0}"}};
    ASSERT_TRUE(asks(kCheckForAppUpdate));
    EXPECT_EQ(popup->body, "KITE or {0}");
}

TEST_F(Prompts, TheTitleIsOverriddenOnlyForInstalledVersionsInItsRange) {
    const std::pair<VersionRange, const char*> cases[]{
        {{"", "1.0"}, "A {1}"},
        {{"1.0", "1.5"}, "A {1}"},
        {{"1.1", "1.5"}, "$$$/ZELM/Tarnwick/CurrVerUpdateConfirmDialogTitle"},
        {{"", "0.9"}, "$$$/ZELM/Tarnwick/CurrVerUpdateConfirmDialogTitle"},
    };
    for (const auto& [range, title] : cases) {
        startUpdate();
        product->definition->currentVersionUpdateDialog.titleOverride = {
            .enabled = true, .key = "Title={0} {1}", .values = {"A"}, .installedVersionRange = range};
        ASSERT_TRUE(asks(kShowCurrentVersionUpdateConfirmationDialog));
        EXPECT_EQ(popup->title, title);
    }
}

TEST_F(Prompts, AKeptVersionThatIsTooOldBlocksUntilTheUserRemovesIt) {
    std::ofstream(root + "/machine.json") << R"({"installerPackages": {"{OLD}": "1.0.2"}})";
    platform::reloadMachine();
    startUpdate();
    older->installedPackageCodes = {"{OLD}"};
    const auto confirm = [&](const char* lowestBuild, bool removeOld) {
        product->definition->baseCompatibleVersions = {{"1.0", lowestBuild}};
        ASSERT_TRUE(asks(kShowCurrentVersionUpdateConfirmationDialog));
        popup->optionsAnswer = {{PopupOptionId::RemoveOlderVersions, removeOld ? "1" : "0"}};
        press("primary");
    };

    confirm("1.0.2", false);
    EXPECT_FALSE(popup);

    confirm("1.0.3", false);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(handedBack.empty());
    press("secondary");
    EXPECT_EQ(session->state(), ProductSessionState::CHECK_FOR_APP_UPDATE_PROMPT);

    confirm("1.0.3", false);
    press("primary");
    EXPECT_EQ(handedBack, kProductCancelClicked.text);

    confirm("1.0.3", true);
    EXPECT_EQ(session->state(), ProductSessionState::SHOW_AUTO_UPDATE_INFO_DIALOG_STATE);
    EXPECT_THAT(event.params, Contains(Pair("ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_OPTIONS_PVALUE", "{RemovePrev}")));
    EXPECT_THAT(event.params, Contains(Pair("ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_PREVIOUSVERSIONSTOUNINSTALL_PVALUE",
                                            "KITE_1.0")));
}

}  // namespace
}  // namespace orvane::Pellworth
