#include <future>
#include <optional>
#include <stdexcept>

#include "tests/support/CatalogueDraft.h"
#include "tests/support/SetupScenario.h"
#include "util/JsonUtils.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class HomePanelScenario : public SetupScenario {
protected:
    HomePanel& home() { return world().home; }

    void loadAndConnect() {
        load();
        home().connect();
        container().settle();
    }

    Json::Value listing() {
        const size_t asked = mark();
        home().perform("getAppsAndServicesList");
        const Entry answer = await(HomePanel::status("loaded"), asked);
        std::optional<Json::Value> parsed = orvane::Pellworth::parseJson(answer.text("//listingDetails"));
        if (!parsed) throw std::runtime_error("The listing is no JSON: " + answer.xml);
        return std::move(*parsed);
    }

    static std::vector<std::string> codesIn(const Json::Value& products) {
        std::vector<std::string> codes;
        for (const Json::Value& product : products) codes.push_back(product["qorcode"].asString());
        return codes;
    }

    /// Starts the home panel's update of PIER while its program runs, and holds it before the deployment lock.
    Gate& startUpdateOfRunningPier() {
        loadAndConnect();
        Gate& lock = container().holdPosts("DeploymentLockUpdate");
        home().perform("update", "PIER", "1.0");
        EXPECT_TRUE(lock.waitUntilReached());
        world().layer.programs.start("PIER", "Pier");
        return lock;
    }

    Entry awaitStatus(const std::string& word, const std::string& code, size_t from = 0) {
        return await(HomePanel::status(word).with("/response/qorCode", code), from);
    }
};

TEST_F(HomePanelScenario, IsToldToWaitAndThenGetsTheListing) {
    catalogue.getRootNode().setValueForXQuery("//product[@id='MOSS']//range", "99.0-");
    world().layer.content.publish(kCatalogueUrl, catalogue.getXMLString());
    world().initialize();
    ui().open();
    home().connect();
    EXPECT_EQ(await(HomePanel::status("loading")).text("//command"), "getAppsAndServicesList");

    world().host.account.signIn();
    await(HomePanel::status("loaded"));
    container().settle();
    const Json::Value products = listing();
    EXPECT_THAT(codesIn(products["available_to_install"]), UnorderedElementsAre("KITE", "LOOM"));
    EXPECT_THAT(codesIn(products["available_updates"]), UnorderedElementsAre("REEF", "PIER"));
    EXPECT_THAT(codesIn(products["incompatible"]), ElementsAre("SLOE", "MOSS"));
    EXPECT_THAT(codesIn(products["services"]), ElementsAre("HAZE"));
    EXPECT_EQ(products["installed"], Json::Value(Json::arrayValue));
    EXPECT_EQ(products["active_sessions"], Json::Value(Json::arrayValue));
    EXPECT_EQ(products["incompatible"][0]["failingList"], "RAM");
    EXPECT_EQ(products["incompatible"][1]["whyUnavailble"], "OSrequirementNotMet");
    EXPECT_EQ(products["services"][0]["launch_url"], "https://haze.orvane.example/");
    EXPECT_EQ(products["appsPreference"]["language"], "en_US");
}

TEST_F(HomePanelScenario, FollowsAnInstallationToItsEnd) {
    loadAndConnect();
    Gate& halfway = setup().hold(step("install", 75));
    home().perform("install", "KITE");
    ASSERT_TRUE(halfway.waitUntilReached());
    container().settle();

    const Json::Value session = listing()["active_sessions"][0];
    EXPECT_EQ(session["qorcode"], "KITE");
    EXPECT_EQ(session["action"], "install");
    EXPECT_EQ(session["total_progress_percent"], 50);

    halfway.open();
    size_t at = 0;
    for (const char* word : {"Waiting", "inProgress", "Completed"}) at = awaitStatus(word, "KITE", at).index;
    expectAllEnded();
    EXPECT_THAT(codesIn(listing()["installed"]), ElementsAre("KITE"));
}

TEST_F(HomePanelScenario, LearnsWhyAnActionFailed) {
    loadAndConnect();
    Gate& retry = container().holdSends(Match::job("resumeCurrentDownload"));
    failOnce(Match::job("startDownload"), "DownloadError", "networkDisconnect");
    home().perform("install", "LOOM", "1.0");
    EXPECT_EQ(awaitStatus("Failed", "LOOM").text("//errorDetails/errorCode"), "118");
    retry.open();
    container().settle();

    world().host.elevation.refused = true;
    home().perform("install", "KITE", "1.0");
    awaitStatus("AdminPrivilegeFailed", "KITE");

    home().perform("install", "SLOE", "1.0");
    EXPECT_EQ(awaitStatus("AppIncompatible", "SLOE").text("//failingList"), "RAM");

    // The catalogue is fetched once more before a product counts as unknown.
    home().perform("install", "NONE", "1.0");
    awaitStatus("AppUnknown", "NONE", await("RefreshUserProfile").index);
}

TEST_F(HomePanelScenario, AnswersAPopupWithItsOwnChoices) {
    CatalogueDraft().addInstalledOlderLoom(world()).publish(world());
    world().load();
    home().connect();
    home().perform("install", "LOOM", "1.0");
    const Entry question = awaitStatus("needConfirmation", "LOOM");
    EXPECT_EQ(question.text("//confirmationButtons[id='primary']/value"), "update");
    EXPECT_EQ(question.text("//confirmationCheckboxes[value='removeOld']/selected"), "true");

    const size_t asked = mark();
    listing();
    EXPECT_EQ(await(HomePanel::status("loaded"), asked).text("//confirmationID"), question.text("//confirmationID"));

    home().confirm(question, "primary", {{"removeOld", false}});
    awaitStatus("Completed", "LOOM");
    expectAllEnded();
    EXPECT_THAT(ui().view().popups, testing::IsEmpty());
    EXPECT_TRUE(isInstalled(CatalogueDraft::kOlderLoomCode));
}

TEST_F(HomePanelScenario, ChangesPreferences) {
    loadAndConnect();
    home().changePreference("showNotifications", "false");
    home().changePreference("location", world().root.folder());
    container().settle();
    const Json::Value preferences = listing()["appsPreference"];
    EXPECT_EQ(preferences["showNotifications"], "false");
    EXPECT_EQ(preferences["location"], world().root.folder());

    home().changePreference("location", "no/such/folder");
    EXPECT_EQ(await(HomePanel::status("updatePreferenceFailed")).text("//preferenceDetails/type"), "location");
}

TEST_F(HomePanelScenario, ItsDepartureEndsItsOwnWaitingWorkOnly) {
    loadAndConnect();
    Gate& download = container().holdPosts("DownloadProgress");
    click("LOOM", "download");
    home().perform("update", "PIER", "1.0");
    home().perform("install", "REEF", "2.0");
    awaitStatus("needConfirmation", "REEF");

    home().disconnect();
    container().settle();
    EXPECT_THAT(ui().view().popups, testing::IsEmpty());
    download.open();
    awaitInstalled("LOOM");
    EXPECT_EQ(modeOf("PIER"), "update");
    EXPECT_EQ(modeOf("REEF_2.0"), "update");
    expectAllEnded();
}

TEST_F(HomePanelScenario, NeitherItsDepartureNorALateAnswerClosesThePanelsOwnDialog) {
    loadAndConnect();
    home().perform("install", "REEF", "2.0");
    const Entry question = awaitStatus("needConfirmation", "REEF");
    click("PIER", "Uninstall");

    home().disconnect();
    container().settle();
    ASSERT_EQ(ui().view().popups.size(), 1);
    home().confirm(question, "primary");
    container().settle();
    ASSERT_EQ(ui().view().popups.size(), 1);

    EXPECT_EQ(awaitPopup().style, "UninstallPreferences");
    answer("tertiary");
    EXPECT_EQ(modeOf("REEF_2.0"), "update");
    expectAllEnded();
}

TEST_F(HomePanelScenario, ItsDepartureRefusesTheQuestionOfAnUpdateThatIsLeftRunning) {
    Gate& lock = startUpdateOfRunningPier();
    lock.open();
    EXPECT_EQ(awaitStatus("needConfirmation", "PIER").text("//conflictingProcessesList"), "Pier");

    home().disconnect();
    expectAllEnded();
    EXPECT_EQ(modeOf("PIER"), "update");
}

TEST_F(HomePanelScenario, ItsDepartureLeavesTheQuestionOfARunThatGoesOnForItsTurn) {
    Gate& lock = startUpdateOfRunningPier();
    home().perform("install", "REEF", "2.0");
    awaitStatus("needConfirmation", "REEF");
    const size_t queued = mark();
    lock.open();
    container().settle();
    EXPECT_EQ(transcript().count(HomePanel::status("needConfirmation").with("/response/qorCode", "PIER"), queued), 0);

    home().disconnect();
    container().settle();
    const Popup question = awaitPopup();
    EXPECT_EQ(question.style, "ConflictingProcess");
    EXPECT_EQ(modeOf("REEF_2.0"), "update");

    world().layer.programs.quit("PIER");
    answer("primary");
    expectAllEnded();
    EXPECT_EQ(modeOf("PIER"), "uptodate");
}

TEST_F(HomePanelScenario, ItsDepartureWithdrawsTheQuestionsOfTheRunsThatItCancels) {
    CatalogueDraft().addInstalledOlderLoom(world()).publish(world());
    world().load();
    home().connect();
    home().perform("install", "LOOM", "1.0");
    awaitStatus("needConfirmation", "LOOM");
    home().perform("install", "REEF", "2.0");
    container().settle();

    home().disconnect();
    container().settle();
    EXPECT_THAT(ui().view().popups, testing::IsEmpty());
    EXPECT_EQ(modeOf("REEF_2.0"), "update");
    expectAllEnded();
}

TEST_F(HomePanelScenario, AQuitLetsItsReplacementRemoveTheOldVersionAndRepair) {
    loadAndConnect();
    Gate& removing = setup().hold(step("uninstall", 50));
    home().perform("install", "REEF", "2.0");
    home().confirm(awaitStatus("needConfirmation", "REEF"), "primary");
    ASSERT_TRUE(removing.waitUntilReached());
    container().settle();

    auto finalized = std::async(std::launch::async, [this] { return container().finalize(); });
    EXPECT_TRUE(transcript().waitForLog("SESSIONS_QUIT_INITIATE_CMD command received."));
    removing.open();
    EXPECT_EQ(finalized.get(), 0);
    EXPECT_EQ(setup().transcript().count("qdtvbControlProgress"), 0);
    EXPECT_EQ(setup().transcript().count("qdtvbRepairProduct"), 1);
    EXPECT_TRUE(isOnMachine(kNewReef));
    EXPECT_FALSE(isOnMachine(kOldReef));
}

TEST_F(HomePanelScenario, AQuitAnswersTheProxyDialogOfItsRunAsCancelled) {
    struct Quit {
        std::string code;
        std::string message;
    };
    for (const Quit& quit : {Quit{"KITE", "ShuttingDown"}, Quit{"MOSS", "SigningOut"}}) {
        SCOPED_TRACE(quit.message);
        loadAndConnect();
        if (quit.code == "KITE") {
            setup().report(step("install", 25), QDProgressType::RecoverableError, 124);
        } else {
            failOnce(assetRequest(quit.code), "DownloadError", "ProxyAuthenticationFailure");
        }
        const size_t start = mark();
        home().perform("install", quit.code, "1.0");
        await("ShowProxyDialog", start);
        container().settle();

        const size_t quitting = mark();
        if (quit.message == "SigningOut") {
            world().host.account.signOut();  // It returns once the sessions have ended.
        } else {
            container().send(quit.message);
        }
        await("closeSessionAsync", quitting);
        container().settle();
        EXPECT_TRUE(canQuit());
        EXPECT_EQ(setup().runningCount(), 0);
        restart();
    }
}

}  // namespace
}  // namespace sandbox
