#include <algorithm>
#include <future>

#include "tests/support/QuitRoad.h"
#include "tests/support/Reports.h"
#include "tests/support/UpdateFixture.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace FileUtils = orvane::Pellworth::FileUtils;

constexpr const char* kAcquireLock = "acquireDeployementLock";
constexpr const char* kReleaseLock = "releaseCurrentDeploymentLock";

const Match kUpdateSession = Match("createSession").with("//sessionType", "UpdateSession");

class UpdateScenario : public UpdateFixture {
protected:
    UpdateInstaller& updater() { return world().layer.updateInstaller; }

    void load() {
        world().load();
        loaded_ = mark();
        idleSessions_ = world().layer.applet.openSessionCount();
    }

    /// Starts PIER's update and keeps it where it waits for the first of these messages.
    Gate& startAndHold(const Match& message) {
        Gate& gate = container().holdPosts(message);
        ui().click("PIER", "update");
        EXPECT_TRUE(gate.waitUntilReached());
        container().settle();
        return gate;
    }

    /// Starts PIER after the check has passed, so that it is the installation that finds the program running.
    Popup awaitConflictOfInstallation() {
        Gate& lock = startAndHold("DeploymentLockUpdate");
        world().layer.programs.start("PIER", "Pier");
        lock.open();
        return awaitPopup();
    }

    void expectSessionClosed(const std::string& mode) {
        EXPECT_TRUE(isAtRest());
        EXPECT_TRUE(ui().view().shows("PIER", mode)) << ui().view().find("PIER")->xml;
        EXPECT_EQ(world().layer.applet.openSessionCount(), idleSessions_);
    }

    /// Nothing of an earlier run is in the way: no queue, no lock, no flag.
    void expectUpdateAfter(const std::string& click) {
        container().heal();
        world().layer.programs.quit("PIER");
        ui().click("PIER", click);
        expectUpdated();
    }

    void expectUpdated() {
        awaitRow("PIER", "installationComplete");
        EXPECT_TRUE(isAtRest());
        EXPECT_EQ(installedVersion("Pier 1.0"), "1.0.10");
    }

    size_t loaded_ = 0;
    size_t idleSessions_ = 0;
};

TEST_F(UpdateScenario, InstallsTheUpdatesInOrderAndNeverOffersThemAgain) {
    load();
    std::vector<int> percentages;
    ui().watch([&](const View& view) {
        const Row* const row = view.find("PIER");
        if (row != nullptr && !row->text("progress").empty()) percentages.push_back(std::stoi(row->text("progress")));
    });
    expectUpdateAfter("update");
    ui().watch({});

    EXPECT_THAT(updaterJobs(), ElementsAre("downloadUpdates PIER/1.0.9", "downloadUpdates PIER/1.0.10", kAcquireLock,
                                           "installUpdates PIER/1.0.9", "installUpdates PIER/1.0.10", kReleaseLock));
    EXPECT_EQ(transcript().count(zvnEvent("ZELM_APPS_UPDATE_DL_END")), 2);
    EXPECT_EQ(transcript().count(zvnEvent("ZELM_APPS_UPDATE_SUCCESS")), 2);
    EXPECT_EQ(transcript().count(desktopNotification("UPDATE_INSTALL_NOTIFICATIONS", "", "PIER_1.0")), 1);
    EXPECT_TRUE(std::ranges::is_sorted(percentages));
    EXPECT_THAT(percentages, testing::AllOf(Contains(50), Contains(testing::Gt(75))));
    EXPECT_EQ(transcript().count("closeUpdaterCore", loaded_), 1);
    EXPECT_EQ(world().layer.applet.openSessionCount(), idleSessions_);

    restart();
    load();
    EXPECT_TRUE(ui().view().shows("PIER", "uptodate"));
}

TEST_F(UpdateScenario, ProductsTakeTurnsWhateverHappensToThoseThatWait) {
    for (const char* code : {"DOCK", "QUAY", "SLIP"}) addUpdatableProduct(code);
    load();
    Gate& download = startAndHold("UpdateDownloadProgress");
    ui().click("DOCK", "update");
    container().settle();

    container().replaceReply("LaunchQuillmereHelper", kLayerFailure, 1);
    ui().click("QUAY", "update");
    awaitRow("QUAY", "error");
    ui().click("SLIP", "update");
    container().settle();
    ui().click("SLIP", "cancel");
    ui().click("DOCK", "retry");
    EXPECT_THAT(updaterJobs(), ElementsAre("downloadUpdates PIER/1.0.9"));
    EXPECT_EQ(transcript().count("closeUpdaterCore", loaded_), 0);

    download.open();
    ui().click("QUAY", "cancel");
    EXPECT_TRUE(isAtRest());
    const std::vector<std::string> jobs = updaterJobs();
    EXPECT_LT(std::ranges::find(jobs, "installUpdates PIER/1.0.10"),
              std::ranges::find(jobs, "downloadUpdates DOCK/1.1"));
    EXPECT_EQ(installedVersion("DOCK"), "1.1");
    EXPECT_EQ(installedVersion("QUAY") + installedVersion("SLIP"), "");
}

TEST_F(UpdateScenario, ACancelWhileDownloadingOrWaitingForTheLockClosesTheSession) {
    load();
    for (const char* awaited : {"UpdateDownloadProgress", "DeploymentLockUpdate"}) {
        SCOPED_TRACE(awaited);
        Gate& late = startAndHold(awaited);
        ui().click("PIER", "cancel");
        container().settle();
        late.open();
        expectSessionClosed("update");
        EXPECT_EQ(installedVersion("Pier 1.0"), "");
    }
    expectUpdateAfter("update");
}

TEST_F(UpdateScenario, ADownloadThatFailsAfterItsCancelStillClosesTheSession) {
    load();
    container().dropPosts("cancelComplete");
    startAndHold("UpdateDownloadProgress");
    ui().click("PIER", "cancel");
    const Entry cancel = await(Match::job("userAction"));
    postFromLayer("UpdateDownloadError", cancel.text("//SessionKey"), "<errorType>networkDisconnect</errorType>");
    expectSessionClosed("update");
}

TEST_F(UpdateScenario, ALateAnswerOfTheCheckDoesNotRestartACancelledUpdate) {
    load();
    Gate& closed = container().holdPosts("CloseSessionResult");
    Gate& answer = startAndHold("ResponseForConflictingProcess");
    ui().click("PIER", "cancel");
    container().settle();
    answer.open();
    container().settle();
    closed.open();
    expectSessionClosed("update");
    EXPECT_THAT(updaterJobs(), IsEmpty());
}

TEST_F(UpdateScenario, TheCheckAsksAboutARunningProgramBeforeAnythingIsDownloaded) {
    load();
    world().layer.programs.start("PIER", "Pier");
    ui().click("PIER", "update");
    const Popup question = awaitPopup();
    EXPECT_THAT(question.title, HasSubstr("To update Pier"));
    ui().answer(question, "tertiary");
    expectSessionClosed("update");
    EXPECT_THAT(updaterJobs(), IsEmpty());
}

TEST_F(UpdateScenario, AnInstallationGoesOnOnceTheConflictingProgramIsClosed) {
    load();
    const Popup question = awaitConflictOfInstallation();
    EXPECT_EQ(question.style, "ConflictingProcess");
    EXPECT_EQ(question.text("bodyData"), "Pier");
    world().layer.programs.quit("PIER");
    ui().answer(question, "primary");
    expectUpdated();
    EXPECT_EQ(transcript().count(Match::job("installUpdates")), 2);
}

TEST_F(UpdateScenario, WithoutADictionaryTheConflictOfAnInstallationIsToldInTheBuiltInTexts) {
    container().replaceReply("LocalizeData", "<localizedData/>");
    load();
    const Popup question = awaitConflictOfInstallation();
    EXPECT_EQ(question.text("bodyText"), "Please close the following applications to continue:{0}- Pier<br>");
    EXPECT_EQ(question.text("primaryButton"), "Continue");
    EXPECT_EQ(question.text("secondaryButton"), "Cancel");
}

TEST_F(UpdateScenario, AConflictFileThatCannotBeWrittenDoesNotLetTheInstallationPass) {
    load();
    // The module's own folder of the session is under a file, so nothing can be written there.
    const std::string file = FileUtils::appendPath(FileUtils::getTempFolderPath(), "not-a-folder");
    ASSERT_TRUE(FileUtils::writeFile(file, {}));
    const auto unwritableFolder = [&](const Message& message, const Container::Deliver& deliver) {
        const XMLParser reply = XMLParser::fromString(deliver(message));
        reply.getRootNode().setValueForXQuery("/output/tempPath", FileUtils::appendPath(file, "session"));
        return reply.getXMLString();
    };
    container().interceptSends(kUpdateSession, unwritableFolder, 1);

    Gate& lock = startAndHold("DeploymentLockUpdate");
    world().layer.programs.start("PIER", "Pier");
    lock.open();
    container().settle();
    EXPECT_EQ(installedVersion("Pier 1.0"), "");
    EXPECT_TRUE(ui().view().shows("PIER", "error"));
}

TEST_F(UpdateScenario, AnInstallationThatWaitsForAnAnswerCanBeCancelledInTheDialogOrInTheRow) {
    load();
    ui().answer(awaitConflictOfInstallation(), "secondary");
    expectSessionClosed("update");

    world().layer.programs.quit("PIER");
    const Popup question = awaitConflictOfInstallation();
    ui().click("PIER", "cancel");
    awaitRow("PIER", "update");
    ui().answer(question, "primary");
    expectSessionClosed("update");
    EXPECT_THAT(updaterJobs(), Not(Contains("userAction continue")));
    expectUpdateAfter("update");
}

TEST_F(UpdateScenario, SigningOutEndsAnInstallationThatWaitsForAnAnswer) {
    load();
    awaitConflictOfInstallation();
    world().host.account.signOut();
    EXPECT_THAT(updaterJobs(), Contains("userAction cancel"));
}

TEST_F(UpdateScenario, ACancelledInstallationFinishesItsUpdateAndSkipsTheNext) {
    load();
    Gate& progress = startAndHold("UpdateInstallProgress");
    ui().act("userActionProperty", {{"event", "click"}, {"componentMode", "cancelUpdateAll"}});
    container().settle();
    EXPECT_EQ(awaitRow("PIER", "progress").text("progressText"), "Finishing");
    progress.open();
    expectSessionClosed("update");
    EXPECT_EQ(installedVersion("Pier 1.0"), "1.0.9");
}

class UpdateQuitScenario : public UpdateScenario, public testing::WithParamInterface<QuitRoad> {};

TEST_P(UpdateQuitScenario, AfterTheLastInstallationReportsNoCancelAndClosesOnce) {
    load();
    Gate& closing = startAndHold("CloseSessionResult");
    const size_t quit = mark();
    auto quitting = std::async(std::launch::async, [this] { GetParam().quit(container()); });
    EXPECT_TRUE(transcript().waitForLog("SESSIONS_QUIT_INITIATE_CMD command received."));
    closing.open();
    quitting.get();
    container().settle();

    for (const char* cancel : {"ZELM_APPS_UPDATE_DL_CANCEL", "ZELM_APPS_UPDATE_INSTALL_CANCEL"}) {
        EXPECT_EQ(transcript().count(zvnEvent(cancel)), 0) << cancel;
    }
    EXPECT_EQ(transcript().count(Match("UpdateUI").with("//object/progressText", "Cancelling")), 0);
    EXPECT_EQ(transcript().count("closeSessionAsync", quit), 0);
    EXPECT_EQ(transcript().count(Match::deploymentEvent("Update", "PIER")), 1);
    EXPECT_EQ(installedVersion("Pier 1.0"), "1.0.10");
}

INSTANTIATE_TEST_SUITE_P(, UpdateQuitScenario, testing::ValuesIn(kQuitRoads),
                         [](const auto& road) { return road.param.name; });

TEST_F(UpdateScenario, AProxyThatWantsCredentialsRaisesItsDialog) {
    load();
    updater().failNextDownload("ProxyAuthenticationFailure");
    ui().click("PIER", "update");
    const size_t first = await("ShowProxyDialog").index;
    container().post({"proxyInputCancelled"});
    expectSessionClosed("update");

    updater().failNextDownload("ProxyAuthenticationFailure");
    ui().click("PIER", "update");
    await("ShowProxyDialog", first + 1);
    world().host.account.setProxyCredentials("sam", "proxy-secret");
    container().post(
        {.name = "proxyCredentialsUpdated", .xml = world().host.account.proxyPreferences(), .enableLog = false});
    expectUpdated();
}

TEST_F(UpdateScenario, AnUpdateThatLosesTheProxyDialogToAnotherCanBeRetriedInItsRow) {
    addUpdatableProduct("DOCK");
    load();
    for (const char* code : {"PIER", "DOCK"}) {
        updater().failNextDownload("ProxyAuthenticationFailure");
        ui().click(code, "update");
        container().settle();
    }
    awaitRow("PIER", "error");
    container().post({"proxyInputCancelled"});
    awaitRow("DOCK", "update");
    expectUpdateAfter("retry");
}

TEST_F(UpdateScenario, EachFailureShowsItsRowFreesTheLockAndCanBeRetried) {
    addUpdatableProduct("DOCK");
    load();
    const auto expectFailure = [&](const std::string& click, const std::string& text, bool heldTheLock) {
        const size_t from = mark();
        ui().click("PIER", click);
        container().settle();
        EXPECT_THAT(awaitRow("PIER", "error").xml, HasSubstr(text));
        EXPECT_TRUE(world().host.services.signOutEnabled);
        EXPECT_EQ(std::ranges::count(updaterJobs(from), kReleaseLock), heldTheLock ? 1 : 0);
    };

    updater().failNextDownload("DiskFullError");
    expectFailure("update", "diskSpaceError", false);
    updater().failNextInstallation("DiskFullError");
    expectFailure("retry", "diskSpaceError", true);
    container().interceptPosts(
        "UpdateInstallProgress",
        [](Message message, const Container::Deliver& deliver) {
            const XMLParser output = message.document();
            output.getRootNode().removeChildren("result");
            message.xml = output.getXMLString();
            deliver(message);
        },
        1);
    expectFailure("retry", "fatalDownloadErr", true);
    container().replaceReply("LaunchQuillmereHelper", "", 1);
    expectFailure("retry", "fatalDownloadErr", false);

    ui().click("DOCK", "update");
    awaitRow("DOCK", "installationComplete");
    expectUpdateAfter("retry");
}

TEST_F(UpdateScenario, AnUpdateThatCannotStartLeavesItsProductAsItWas) {
    load();
    world().host.elevation.refused = true;
    ui().click("PIER", "update");
    expectSessionClosed("update");
    world().host.elevation.refused = false;

    container().replaceReply(kUpdateSession, kLayerFailure);
    ui().click("PIER", "update");
    expectSessionClosed("update");
    expectUpdateAfter("update");
}

TEST_F(UpdateScenario, SuppressedUpdatesAreNotLookedFor) {
    container().interceptPosts("onGetPreferencesComplete", [](Message answer, const Container::Deliver& deliver) {
        answer.xml =
            "<output><SessionKey>" + answer.text("//SessionKey") + "</SessionKey><errorCode>23</errorCode></output>";
        deliver(answer);
    });
    load();
    EXPECT_EQ(settledCount(Match::job("checkForUpdates")), 0);
    EXPECT_TRUE(ui().view().shows("PIER", "uptodate"));
    EXPECT_EQ(transcript().countLogged("not Initialized"), 0);
}

TEST_F(UpdateScenario, AnOutdatedApplicationManagerIsAskedToUpdateItself) {
    load();
    container().post({"SelfUpdate", "<output><selfUpdate>yes</selfUpdate></output>"});
    EXPECT_EQ(settledCount("DoSelfUpdate"), 1);
    EXPECT_TRUE(world().host.services.quitEnabled);
}

}  // namespace
}  // namespace sandbox
