// A load that meets a quit, a sign-out or its own answers once more. Random moves seldom hit these moments.

#include <future>

#include "tests/support/CatalogueDraft.h"
#include "tests/support/ProductSessionScenario.h"

namespace sandbox {
namespace {

class InterruptedLoadScenario : public ProductSessionScenario {
protected:
    /// Starts the daily reload, which then waits for this answer of the layer.
    Gate& reloadUpTo(const std::string& answer) {
        Gate& gate = container().holdPosts(answer);
        container().send("Start24HrWorkflow", "24 Hour");
        container().settle();
        EXPECT_TRUE(gate.waitUntilReached());
        return gate;
    }

    /// REEF's installation begins with a question, which nobody sees during a quit.
    void requestReef() {
        container().send("ProcessCommandLine", "<args><relaunch>true</relaunch><appMode>Install</appMode>"
                                               "<qorCode>REEF</qorCode><productVersion>2.0</productVersion></args>");
    }

    void allowAutomaticUpdates() {
        CatalogueDraft().addCustomEntry("PIER", "autoUpdate", "true").publish(world());
        world().host.account.setFeature("com.orvane.prevo.zel.v1.apps.autoUpdateApps", true);
        world().host.preferences.setPanelPreferences(
            "<ktrPreferences><prodPref><autoUpdatePreferences><autoUpdateEnabled>true</autoUpdateEnabled>"
            "</autoUpdatePreferences></prodPref></ktrPreferences>");
    }

    void expectFinalizeToReturn(Gate& awaitedByTheLoad) {
        auto finalized = std::async(std::launch::async, [this] { return container().finalize(); });
        EXPECT_TRUE(transcript().waitForLog("Waiting for Tarnwick to finish loading"));
        awaitedByTheLoad.open();
        if (finalized.wait_for(kPatience) == std::future_status::ready) return;
        ADD_FAILURE() << "finalize does not return";
        container().send("Relaunching");
    }

    void expectUsable() {
        container().settle();
        EXPECT_TRUE(canQuit());
        EXPECT_TRUE(world().host.services.signOutEnabled);
        EXPECT_TRUE(ui().view().shows("PIER", "update"));
        ui().click("MOSS", "download");
        awaitInstalled("MOSS");
    }
};

TEST_F(InterruptedLoadScenario, ALoadThatEndsDuringFinalizeTakesUpNoWaitingRequest) {
    world().load();
    Gate& updates = reloadUpTo("UpdatesFetchResult");
    requestReef();
    container().settle();
    expectFinalizeToReturn(updates);
    EXPECT_EQ(setup().startedCount(), 0);
}

TEST_F(InterruptedLoadScenario, ALoadThatEndsDuringFinalizeUpdatesNothing) {
    allowAutomaticUpdates();
    Gate& updates = container().holdPosts("UpdatesFetchResult");
    world().initialize();
    ui().open();
    world().host.account.signIn();
    ASSERT_TRUE(updates.waitUntilReached());
    expectFinalizeToReturn(updates);
    EXPECT_EQ(transcript().count(Match::job("downloadUpdates")), 0);
}

TEST_F(InterruptedLoadScenario, AReloadDoesNotUndoAShutDown) {
    world().load();
    container().send("ShuttingDown");
    const size_t from = mark();
    container().send("Start24HrWorkflow", "24 Hour");
    container().settle();
    requestReef();
    EXPECT_EQ(settledCount("ShowPopup", from), 0);
    EXPECT_EQ(transcript().count("UpdateUI", from), 0);
}

TEST_F(InterruptedLoadScenario, AnswersThatComeAgainLongAfterTheLoadChangeNothing) {
    world().load();
    const std::vector<Entry> answers = transcript().all(
        Match::any().where("from the layer", [](const Message& message) { return message.sourceID == "Tarnwick_IL"; }));
    ASSERT_THAT(answers, testing::Not(testing::IsEmpty()));
    const size_t from = mark();
    for (const Entry& answer : answers) container().post(answer);
    EXPECT_EQ(settledCount("PerformSessionJob", from), 0);
    expectUsable();
}

class SignOutDuringLoadScenario : public InterruptedLoadScenario, public testing::WithParamInterface<std::string> {
protected:
    void signOutAndIn() {
        world().host.account.signOut();
        ui().close();
        ui().open();
        world().host.account.signIn();
        container().settle();
    }
};

TEST_P(SignOutDuringLoadScenario, TheOldAnswerDoesNotDisturbTheNextUsersLoad) {
    world().load();
    Gate& answer = reloadUpTo(GetParam());
    signOutAndIn();
    answer.open();
    expectUsable();
}

INSTANTIATE_TEST_SUITE_P(, SignOutDuringLoadScenario,
                         testing::Values("DownloadProgress", "onGetPreferencesComplete", "UpdatesFetchResult"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace sandbox
