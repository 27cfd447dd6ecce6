#include <array>
#include <future>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "sandbox/samples/SampleProgram.h"
#include "tests/support/QuitRoad.h"
#include "tests/support/Reports.h"
#include "tests/support/SetupScenario.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const SetupProduct kKitePatch{"KITE", "1.1", "Kite", "1.0"};
const SetupProduct kRope{"ROPE", "1.0", "Rope"};

TEST_F(SetupScenario, InstallsThroughARealProcessAndKeepsTheSecretsOutOfTheLog) {
    world().host.account.setProxyCredentials("sam", "open sesame");
    load();
    click("KITE", "download");

    const Entry launch = await("ElevatedTaskRequest");
    EXPECT_THAT(launch.text("//cmdArg"), StartsWith("--pipeName={"));
    EXPECT_EQ(launch.text("//shouldShowPrompt"), "True");
    EXPECT_THAT(requests(), ElementsAre("qdtvbCreateSession", "qdtvbInstallProduct", "qdtvbTerminateSession", "Quit"));

    const Entry request = lastRequest("qdtvbInstallProduct");
    EXPECT_EQ(request.text("//ProductInfo/BuildVersion"), "1.0.0.1");
    EXPECT_EQ(request.text("//RequestInfo/ProxyPassword"), "open sesame");
    EXPECT_EQ(request.text("//RequestInfo/x-api-key"), Account::kClientID);
    EXPECT_THAT(request.text("//RequestInfo/FeaturesData"), HasSubstr("feature-entry"));
    EXPECT_EQ(transcript().countLogged(Account::kClientID), 0);

    EXPECT_GT(transcript().count(Match("UpdateUI").with("//object/progress", "50")), 0);
    EXPECT_GT(transcript().count(Match("UpdateUI").with("//object/mode", "installationComplete")), 0);
    EXPECT_THAT(eventsOf("KITE"), ElementsAre("Install-Start", "Install"));
    EXPECT_EQ(transcript().countLogged("Receiveed Termination Message"), 0);
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_APPS_INSTALL_COMPLETE")), "ZELM_KOVAR_BUILD_PVALUE"), "QD");
    EXPECT_EQ(transcript().count(ingestEvent("install-package", "end")), 1);
    EXPECT_EQ(transcript().count(desktopNotification("APP_INSTALL_NOTIFICATIONS", "", "KITE_1.0")), 1);
    expectAllEnded();

    click("KITE", "launchApp");
    EXPECT_TRUE(waitForSignOfLife("KITE"));
}

TEST_F(SetupScenario, CodeOneHundredThirtyIsSuccess) {
    load();
    preinstallSetupProduct(kKite, "1.0.0.1");
    click("KITE", "download");
    EXPECT_EQ(setup().transcript().count(SetupSupervisor::anyStep()), 0);
    EXPECT_THAT(eventsOf("KITE"), ElementsAre("Install-Start", "Install"));
    expectAllEnded();
}

TEST_F(SetupScenario, APatchIsAnUpdateAndItsRowUninstallsTheVersionThatIsThere) {
    addToCatalogue(kKitePatch);
    preinstallSetupProduct(kKite, "1.0.0.1");
    load();
    click("KITE_1.1", "update");
    const Entry request = lastRequest("qdtvbInstallProduct");
    EXPECT_EQ(request.text("//workflowType"), "update");
    EXPECT_EQ(request.text("//DeleteUserPreferences"), "false");
    EXPECT_FALSE(request.document().nodeExistsXQuery("//InstallLanguage"));
    EXPECT_THAT(eventsOf("KITE"), ElementsAre("Update-Start", "Update"));
    EXPECT_EQ(transcript().count(zvnEvent("ZELM_APPS_UPDATE_SUCCESS")), 1);
    EXPECT_EQ(transcript().count(desktopNotification("UPDATE_INSTALL_NOTIFICATIONS", "", "KITE_1.1")), 1);
    EXPECT_THAT(InstalledProducts::versionsOf({"KITE"}), ElementsAre("1.1"));
    expectAllEnded();

    InstalledProducts::remove({"KITE", "1.1"});
    preinstallSetupProduct(kKite, "1.0.0.1");
    restart();
    load();
    click("KITE_1.1", "Uninstall");
    answer("primary");
    EXPECT_EQ(lastRequest("qdtvbUnInstallProduct").text("//VeldaVersion"), "1.0");
    EXPECT_THAT(InstalledProducts::versionsOf({"KITE"}), IsEmpty());
}

TEST_F(SetupScenario, AutomaticUpdatesAreExplainedOnceBeforeAnUpdate) {
    addCustomEntry(addToCatalogue(kKitePatch), "autoPatchUpdate", "true");
    preinstallSetupProduct(kKite, "1.0.0.1");
    world().host.account.setFeature("com.orvane.prevo.zel.v1.apps.autoUpdateApps", true);
    setup().report(step("update", 50), QDProgressType::FatalError, 147);
    load();
    click("KITE_1.1", "update");
    EXPECT_EQ(awaitPopup().style, "AutoUpdateInfo");
    EXPECT_EQ(setup().startedCount(), 0);

    answer("secondary");
    click("KITE_1.1", "retry");
    EXPECT_THAT(eventsOf("KITE"), ElementsAre("Update-Start", "Update-Error", "Update-Start", "Update"));
    expectAllEnded();
}

TEST_F(SetupScenario, DependenciesAreInstalledAlongOrAreMissed) {
    addToCatalogue(kRope);
    addToCatalogue({"SAIL", "1.0", "Sail"})
        .getNodeForXQuery(".//languageSet")
        .addChildToNode("dependencies")
        .addChildToNode("dependency")
        .addAttributeToNode("qorCode", "MAST")
        .addAttributeToNode("baseVersion", "1.0");
    kite.getNodeForXQuery(".//languageSet")
        .addChildToNode("dependencies")
        .addChildToNode("dependency")
        .addAttributeToNode("qorCode", "ROPE")
        .addAttributeToNode("baseVersion", "1.0");
    load();

    click("KITE", "download");
    EXPECT_TRUE(isOnMachine(kRope));
    EXPECT_THAT(eventsOf("ROPE"), ElementsAre("Install"));

    click("SAIL", "download");
    EXPECT_EQ(awaitRow("SAIL", "error").text("errCode"), "403");
    EXPECT_EQ(setup().transcript().count("qdtvbInstallProduct"), 1);
    click("SAIL", "cancel");
    expectAllEnded();
}

TEST_F(SetupScenario, OperationsTakeTurnsAndACancelLeavesNothing) {
    addToCatalogue(kRope);
    load();
    setup().hold(step("install", 75));
    click("KITE", "download");
    click("ROPE", "download");
    EXPECT_EQ(setup().runningCount(), 2);
    EXPECT_EQ(setup().transcript().count("qdtvbCreateSession"), 1);

    click("KITE", "cancel");
    EXPECT_THAT(requests(), Contains("QDTVB_DO_CANCEL"));
    EXPECT_EQ(modeOf("KITE"), "install");
    EXPECT_FALSE(isOnMachine(kKite));
    EXPECT_THAT(eventsOf("KITE"), ElementsAre("Install-Start"));
    EXPECT_EQ(transcript().count(zvnEvent("ZELM_APPS_QD_CANCEL")), 1);
    EXPECT_TRUE(isOnMachine(kRope));
    expectAllEnded();
}

TEST_F(SetupScenario, ARunThatLosesTheProxyDialogToAnotherCanBeRetried) {
    addToCatalogue(kRope);
    load();
    setup().report(step("install", 25), QDProgressType::RecoverableError, 124, {}, /*times=*/2);
    click("KITE", "download");
    click("ROPE", "download");
    EXPECT_EQ(modeOf("KITE"), "error");

    container().post({"proxyInputCancelled"});
    click("KITE", "retry");
    expectAllEnded();
    EXPECT_TRUE(isOnMachine(kKite));
    EXPECT_FALSE(isOnMachine(kRope));
}

TEST_F(SetupScenario, APeerCannotSpeakForAnotherSession) {
    load();
    Gate& installing = setup().hold(step("install", 50));
    click("KITE", "download");
    setup().say("<QDSetupMsg><context>0x7</context><MsgName>hello</MsgName></QDSetupMsg>");
    setup().say("<QDSetupMsg><MsgName>qdtvbProgressCallback</MsgName><MsgData><sessionID>other</sessionID>"
                "<progressType>2</progressType></MsgData></QDSetupMsg>");
    setup().say("no document");
    container().settle();

    EXPECT_EQ(transcript().countLogged("Unknown Message = <QDSetupMsg><MsgName>hello</MsgName><context>0x1<"), 1);
    EXPECT_EQ(transcript().countLogged("handleQDTVBProgress: Incorrect SessionID!"), 1);
    EXPECT_EQ(transcript().countLogged("handleSetupMessage: Message data is not valid XML!"), 1);
    EXPECT_EQ(modeOf("KITE"), "progress");
    installing.open();
    expectAllEnded();
    EXPECT_TRUE(isOnMachine(kKite));
}

/// REEF 2.0 is about to replace 1.0.
class SetupReplacementScenario : public SetupScenario {
protected:
    SetupReplacementScenario() { load(); }

    void replace() {
        click("REEF_2.0", "update");
        answer("primary");
    }
};

TEST_F(SetupReplacementScenario, AsksInstallsRemovesTheOldVersionAndRepairs) {
    replace();
    EXPECT_THAT(requests(), testing::UnorderedElementsAre(
                                "qdtvbCreateSession", "qdtvbInstallProduct", "qdtvbTerminateSession", "Quit",    //
                                "qdtvbCreateSession", "qdtvbUnInstallProduct", "qdtvbTerminateSession", "Quit",  //
                                "qdtvbCreateSession", "qdtvbRepairProduct", "qdtvbTerminateSession", "Quit"));
    const Entry removal = lastRequest("qdtvbUnInstallProduct");
    EXPECT_EQ(removal.text("//VeldaVersion"), "1.0");
    EXPECT_EQ(removal.text("//DeleteUserPreferences"), "false");
    EXPECT_LT(removal.index, lastRequest("qdtvbRepairProduct").index);

    // Half of the installation is half of 85, and half of the removal is half of the remaining 15.
    for (const char* percent : {"42", "85", "92"}) {
        EXPECT_GT(transcript().count(Match("UpdateUI").with("//object[context='REEF_2.0']/progress", percent)), 0)
            << percent;
    }
    EXPECT_THAT(eventsOf("REEF"), ElementsAre("Install-Start", "Uninstall-Start", "Uninstall", "Install"));
    EXPECT_TRUE(isOnMachine(kNewReef));
    EXPECT_FALSE(std::filesystem::exists(sampleInstallFolder(kOldReef.folderName())));
    expectAllEnded();
}

TEST_F(SetupReplacementScenario, TheOldVersionStaysWhenTheProcessEndsTheInstallation) {
    setup().report(step("install", 50), QDProgressType::Ended);
    replace();
    EXPECT_THAT(requests(), ElementsAre("qdtvbCreateSession", "qdtvbInstallProduct", "qdtvbTerminateSession", "Quit"));
    EXPECT_TRUE(isOnMachine(kOldReef));
    EXPECT_EQ(modeOf("REEF_2.0"), "update");
    expectAllEnded();
}

TEST_F(SetupReplacementScenario, ACancelDuringTheRemovalOfTheOldVersionKeepsTheNextOperationWaiting) {
    Gate& removing = setup().hold(step("uninstall", 50));
    replace();
    // Closing the interface cancels the replacement, whose removal of 1.0 goes on in its own process.
    ui().close();
    container().settle();
    ui().open();
    container().settle();
    click("KITE", "download");
    EXPECT_EQ(setup().transcript().count("qdtvbInstallProduct"), 1);

    removing.open();
    expectAllEnded();
    EXPECT_TRUE(isOnMachine(kKite));
    EXPECT_TRUE(isOnMachine(kNewReef));
    EXPECT_FALSE(isOnMachine(kOldReef));
}

const std::vector<std::string> kInstallation{"qdtvbCreateSession", "qdtvbInstallProduct", "qdtvbTerminateSession",
                                             "Quit"};
const std::vector<std::string> kRemoval{"qdtvbCreateSession", "qdtvbUnInstallProduct", "qdtvbTerminateSession", "Quit"};
const std::vector<std::string> kRepair{"qdtvbCreateSession", "qdtvbRepairProduct", "qdtvbTerminateSession", "Quit"};

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class SetupQuitScenario;

/// A step that follows the installation of REEF 2.0, where a quit finds the run.
struct EndOfRun {
    const char* name;
    /// Replaces REEF 1.0 and holds the run in the step.
    Gate& (*reach)(SetupQuitScenario&);
    /// The quit waits for a quick step to end, and stops a long one at once.
    bool quick;
    /// What the set-up processes are asked after the installation.
    std::vector<std::string> later;
};

class SetupQuitScenario : public SetupReplacementScenario,
                          public testing::WithParamInterface<std::tuple<EndOfRun, QuitRoad>> {
public:
    Gate& replaceUntil(const Match& point) {
        Gate& held = setup().hold(point);
        replace();
        return held;
    }

    /// The close of the installing session, the last of all.
    Gate& replaceUntilTheClose() {
        Gate& repairing = setup().hold(step("repair", 50));
        replace();
        Gate& closing = container().holdPosts("CloseSessionResult");
        repairing.open();
        container().settle();
        return closing;
    }

protected:
    const EndOfRun& endOfRun() const { return std::get<0>(GetParam()); }

    /// Quits on a thread of the container's, as it does, and returns once the sessions have been told to.
    std::future<void> startQuitting() {
        auto quitting = std::async(std::launch::async, [this] { std::get<1>(GetParam()).quit(container()); });
        EXPECT_TRUE(transcript().waitForLog("SESSIONS_QUIT_INITIATE_CMD command received."));
        return quitting;
    }
};

TEST_P(SetupQuitScenario, AfterASuccessfulInstallationFinishesWhatIsQuickAndStopsWhatTakesLong) {
    Gate& held = endOfRun().reach(*this);
    std::future<void> quitting = startQuitting();
    if (endOfRun().quick) held.open();
    const bool returned = quitting.wait_for(kPatience) == std::future_status::ready;
    // A long step that was not stopped ends only now.
    held.open();
    quitting.get();
    EXPECT_TRUE(returned);
    // A sign-out returns once the sessions are idle, which is before the last of them has been reported.
    container().settle();
    EXPECT_TRUE(setup().waitUntilGone());

    EXPECT_THAT(requests(), ElementsAreArray(kInstallation + endOfRun().later));
    EXPECT_EQ(transcript().count(zvnEvent("ZELM_APPS_QD_CANCEL")), 0);
    EXPECT_EQ(transcript().count(Match("UpdateUI").with("//object/progressText", "Cancelling")), 0);
    std::set<std::string> closed;
    for (const Entry& close : transcript().all("closeSessionAsync")) {
        EXPECT_TRUE(closed.insert(close.text("//SessionKey")).second) << "closed twice: " << close.xml;
    }
    EXPECT_THAT(eventsOf("REEF"), Contains("Install"));
    EXPECT_TRUE(isOnMachine(kNewReef));
}

using Quitter = SetupQuitScenario;

INSTANTIATE_TEST_SUITE_P(
    , SetupQuitScenario,
    testing::Combine(
        testing::Values(
            EndOfRun{"EndingTheInstallation",
                     [](Quitter& run) -> Gate& { return run.replaceUntil("qdtvbTerminateSession"); },
                     true,
                     {}},
            EndOfRun{
                "RemovingTheOldVersion",
                [](Quitter& run) -> Gate& { return run.replaceUntil(SetupSupervisor::step("uninstall", 50)); },
                false,
                {"qdtvbCreateSession", "qdtvbUnInstallProduct", "QDTVB_DO_CANCEL", "qdtvbTerminateSession", "Quit"}},
            EndOfRun{"StartingTheRepair", [](Quitter& run) -> Gate& { return run.replaceUntil("qdtvbRepairProduct"); },
                     false, kRemoval + std::vector<std::string>{"qdtvbCreateSession", "qdtvbRepairProduct", "Quit"}},
            EndOfRun{"Repairing",
                     [](Quitter& run) -> Gate& { return run.replaceUntil(SetupSupervisor::step("repair", 50)); }, false,
                     kRemoval + std::vector<std::string>{"qdtvbCreateSession", "qdtvbRepairProduct", "QDTVB_DO_CANCEL",
                                                         "qdtvbTerminateSession", "Quit"}},
            EndOfRun{"Closing", [](Quitter& run) -> Gate& { return run.replaceUntilTheClose(); }, true,
                     kRemoval + kRepair}),
        testing::ValuesIn(kQuitRoads)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

/// PIER 2.0 comes through the set-up process, and replaces PIER 1.0, which is installed from media.
class SetupOverMediaQuitScenario : public SetupScenario, public testing::WithParamInterface<QuitRoad> {};

TEST_P(SetupOverMediaQuitScenario, AbortsTheRemovalOfTheOldVersionAndLeavesOutTheRepair) {
    const XMLNodePtr pier = addToCatalogue({"PIER", "2.0", "Pier"});
    addCustomEntry(pier, "updateVersion", "1.0");
    addCustomEntry(pier, "uninstallVersions", "1.0,false");
    load();
    const Match removal = Match::job("startInstallation").with("/wqdargs/mode", "Uninstall");
    container().interceptSends(
        removal,
        [this](const Message& job, const Container::Deliver& deliver) {
            world().layer.installer.stallNextRun();
            return deliver(job);
        },
        /*times=*/1);
    click("PIER_2.0", "update");
    while (!ui().view().popups.empty()) answer("primary");
    ASSERT_EQ(transcript().count(removal), 1U);

    auto quitting = std::async(std::launch::async, [this] { GetParam().quit(container()); });
    EXPECT_TRUE(transcript().waitFor(Match::job("abortCurrentInstallation")));
    const bool returned = quitting.wait_for(kPatience) == std::future_status::ready;
    // Without the abort, the removal ends only now.
    world().layer.installer.releaseStalledRuns();
    // A finalize that still waits for the sessions stops when the container relaunches.
    if (!returned) container().send("Relaunching");
    quitting.get();
    EXPECT_TRUE(returned);
    container().settle();

    EXPECT_THAT(requests(), ElementsAreArray(kInstallation));
    EXPECT_EQ(transcript().count(zvnEvent("ZELM_APPS_QD_CANCEL")), 0);
    EXPECT_THAT(eventsOf("PIER"), Contains("Install"));
    EXPECT_TRUE(isOnMachine({"PIER", "2.0", "Pier"}));
}

INSTANTIATE_TEST_SUITE_P(, SetupOverMediaQuitScenario, testing::ValuesIn(kQuitRoads),
                         [](const auto& road) { return road.param.name; });

struct LateMishap {
    const char* name;
    void (*arrange)(SetupSupervisor&);
    bool oldVersionStays;
    /// The removal of the old version was tried and failed.
    bool removalFails = false;
};

class SetupLateMishapScenario : public SetupReplacementScenario, public testing::WithParamInterface<LateMishap> {};

TEST_P(SetupLateMishapScenario, DoesNotSpoilAFinishedInstallation) {
    GetParam().arrange(setup());
    replace();
    EXPECT_EQ(transcript().count(Match("UpdateUI").with("//object/mode", "error")), 0);
    EXPECT_THAT(eventsOf("REEF"), Contains("Install"));
    EXPECT_EQ(std::ranges::count(eventsOf("REEF"), "Uninstall"), GetParam().oldVersionStays ? 0 : 1);
    EXPECT_EQ(std::ranges::count(eventsOf("REEF"), "Uninstall-Error"), GetParam().removalFails ? 1 : 0);
    EXPECT_EQ(transcript().count(zvnEvent("ZELM_APPS_UNINSTALL_ERROR")), GetParam().removalFails ? 1 : 0);
    EXPECT_TRUE(isOnMachine(kNewReef));
    EXPECT_EQ(isOnMachine(kOldReef), GetParam().oldVersionStays);
    EXPECT_NE(modeOf("REEF_1.0"), "progress");
    expectAllEnded();
}

using Setup = SetupSupervisor;

INSTANTIATE_TEST_SUITE_P(
    , SetupLateMishapScenario,
    testing::Values(
        LateMishap{"KilledAtTerminate", [](Setup& setup) { setup.killAt("qdtvbTerminateSession"); }, false},
        LateMishap{"TerminateRefused", [](Setup& setup) { setup.refuse("qdtvbTerminateSession", 106); }, true},
        LateMishap{"KilledInRemoval", [](Setup& setup) { setup.killAt(Setup::step("uninstall", 50)); }, true, true},
        LateMishap{"RemovalFails",
                   [](Setup& setup) { setup.report(Setup::step("uninstall", 50), QDProgressType::FatalError, 135); },
                   true, true},
        LateMishap{"RepairRefused", [](Setup& setup) { setup.refuse("qdtvbRepairProduct", 106); }, false},
        LateMishap{"RepairEnded", [](Setup& setup) { setup.report(Setup::step("repair", 50), QDProgressType::Ended); },
                   false},
        LateMishap{"KilledInRepair", [](Setup& setup) { setup.killAt(Setup::step("repair", 50)); }, false}),
    [](const auto& mishap) { return mishap.param.name; });

class SetupUninstallScenario : public SetupScenario {
protected:
    SetupUninstallScenario() {
        preinstallSetupProduct(kKite, "1.0.0.1");
        load();
        click("KITE", "Uninstall");
    }
};

TEST_F(SetupUninstallScenario, AsksAboutPreferencesAndForbidsQuittingMeanwhile) {
    EXPECT_EQ(awaitPopup().style, "UninstallPreferences");
    EXPECT_EQ(setup().startedCount(), 0);
    Gate& removing = setup().hold(step("uninstall", 50));
    answer("secondary");
    EXPECT_EQ(lastRequest("qdtvbUnInstallProduct").text("//DeleteUserPreferences"), "true");
    EXPECT_FALSE(world().host.services.quitEnabled);

    removing.open();
    expectAllEnded();
    EXPECT_THAT(eventsOf("KITE"), ElementsAre("Uninstall-Start", "Uninstall"));
    EXPECT_THAT(zvnCodesOf(transcript(), "KITE"), ElementsAre("ZELM_APPS_UNINSTALL_START", "ZELM_APPS_UNINSTALL_END"));
    EXPECT_EQ(modeOf("KITE"), "install");
    EXPECT_FALSE(std::filesystem::exists(sampleInstallFolder(kKite.folderName())));
}

TEST_F(SetupUninstallScenario, ACancelledOneIsNotReportedAsDone) {
    answer("tertiary");
    expectAllEnded();

    setup().hold(step("uninstall", 50));
    click("KITE", "Uninstall");
    answer("primary");
    click("KITE", "cancel");
    expectAllEnded();
    EXPECT_THAT(eventsOf("KITE"), Not(Contains("Uninstall")));
    EXPECT_EQ(modeOf("KITE"), "uptodate");
    EXPECT_TRUE(isOnMachine(kKite));
}

TEST_F(SetupUninstallScenario, AFailedOneAllowsQuittingAndIsReportedOnlyAfterItsRetry) {
    setup().report(step("uninstall", 50), QDProgressType::FatalError, 150);
    answer("primary");
    EXPECT_EQ(awaitRow("KITE", "error").text("errTitle"), "UninstallErrors/uninstallFailed");
    EXPECT_TRUE(world().host.services.quitEnabled);

    click("KITE", "retry");
    answer("primary");
    EXPECT_THAT(eventsOf("KITE"), ElementsAre("Uninstall-Start", "Uninstall-Error", "Uninstall-Start", "Uninstall"));
    expectAllEnded();
}

}  // namespace
}  // namespace sandbox
