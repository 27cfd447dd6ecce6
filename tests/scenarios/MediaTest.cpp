// Installation from media and from installer packages, launch and uninstallation, on real files.

#include <future>
#include <string>
#include <tuple>

#include "sandbox/samples/SampleMedia.h"
#include "sandbox/samples/SampleProgram.h"
#include "sandbox/samples/Samples.h"
#include "tests/support/ProductSessionScenario.h"
#include "tests/support/QuitRoad.h"
#include "tests/support/Reports.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
namespace FileUtils = orvane::Pellworth::FileUtils;
namespace StringUtils = orvane::Pellworth::StringUtils;

// The payload of the LOOM media whose action is donotinstall by default; the link cycle test makes
// it required.
constexpr const char* kPatternsCode = "{5A3B0003-0000-4000-8000-000000000003}";
constexpr const char* kBetaCode = "{5A3B0003-0000-4000-8000-0000000000BE}";
// An exit code that makes a run of the installer end in failure. One test also matches it in the
// //exitCode of the progress message, so both uses must share this constant.
constexpr int kInstallerFailure = 7;

// Installations, repairs and removals are all sent as startInstallation, so a count of kStart
// includes them all. Two removals followed by one installation, for example, count as 3. kRemoval
// narrows this to jobs whose mode is Uninstall.
const Match kStart = Match::job("startInstallation");
const Match kRemoval = kStart.with("/wqdargs/mode", "Uninstall");

// Steps shared by the tests of this file: they publish media, click through the interface and read
// the mode of a row once everything is at rest. The helpers that return a mode settle the
// container first, so an assertion that follows sees the outcome and not a passing state.
class MediaScenario : public ProductSessionScenario {
protected:
    InterfaceLayer& layer() { return world().layer; }

    static bool hasFile(const std::string& path) { return FileUtils::exists(sampleInstallFolder(path)); }

    // Replaces LOOM's assets with one archive. Calling it again between a failed download and a
    // retry swaps the media that the retry gets.
    void publishLoom(const ArchiveFiles& media) {
        publishAssets(layer().content, "LOOM", {{"Loom.zip", packArchive(media)}});
    }

    // Waits for the steps one after another. Each search starts just behind the previous match, so
    // other messages may lie between two steps, but a step that came too early is not accepted.
    void awaitInOrder(std::initializer_list<Match> steps) {
        size_t next = 0;
        for (const Match& step : steps) next = await(step, next).index + 1;
    }

    /// Clicks, and returns the mode in which the row comes to rest.
    std::string click(const std::string& code, const std::string& component) {
        ui().click(code, component);
        return restingMode(code);
    }

    // Waits for a popup, presses the named button and returns the mode in which the row then
    // rests. It needs an operation that does ask a question, since awaitPopup comes first.
    std::string answer(const std::string& code, const std::string& button) {
        ui().answer(awaitPopup(), button);
        return restingMode(code);
    }

    // Settling must come before the view is read, or the mode could be that of an operation still
    // under way. The row has to be in the view, because the result of find is used directly.
    std::string restingMode(const std::string& code) {
        container().settle();
        return ui().view().find(code)->mode;
    }

    /// Asks for the uninstallation of PIER and keeps its preferences.
    std::string uninstallPier() {
        // The primary button keeps the preferences. The LOOM test presses the secondary one
        // instead and finds removeUserPrefs set to 1.
        ui().click("PIER", "Uninstall");
        return answer("PIER", "primary");
    }

    /// Loads a catalogue in which LOOM's entry is PIER 2.0, which replaces the installed PIER 1.0 and removes it.
    void loadWithPierReplacement() {
        // The pattern captures the text from LOOM's version up to its opening custom-data tag, and
        // $1 puts it back. The two new entries therefore land inside custom-data, ahead of those
        // already there. The catalogue is published before load so that the first view already has
        // the replacement.
        layer().content.publish(kCatalogueUrl,
                                StringUtils::regexReplace(R"(id="LOOM" version="1.0"(.*?<custom-data>))",
                                                          readSample("catalogue.xml"), R"(id="PIER" version="2.0"$1
        <custom-entry key="updateVersion"><value>1.0</value></custom-entry>
        <custom-entry key="uninstallVersions"><value>1.0,false</value></custom-entry>)"));
        world().load();
    }

    // The sign of an earlier launch is wiped before the click; otherwise it would satisfy the wait
    // even if this launch did nothing.
    bool launches(const std::string& code) {
        forgetSignOfLife(code);
        ui().click(code, "launchApp");
        return waitForSignOfLife(code);
    }
};

TEST_F(MediaScenario, LoomIsInstalledLaunchedAndUninstalled) {
    world().load();
    ui().click("LOOM", "download");
    // The lock is acquired before the media are read, and the Install event follows the
    // interface's change to installationComplete.
    awaitInOrder({Match::job("performPostDownloadAction"), Match::job("acquireDeployementLock"),
                  Match::job("fetchMediaInformation"), kStart, Match("UpdateUI").with("//mode", "installationComplete"),
                  Match::deploymentEvent("Install", "LOOM")});
    container().settle();
    EXPECT_TRUE(canQuit());
    EXPECT_THAT(zvnCodesOf(transcript(), "LOOM"),
                ElementsAre("ZELM_DL_START", "ZELM_DL_END", "ZELM_EXTRACT_END", "ZELM_APPS_COUNT_KTR_INSTALLS",
                            "ZELM_INSTALL_START", "ZELM_INSTALL_END", "ZELM_APPS_INSTALL_COMPLETE"));

    // The installer job must carry both payloads in this order, with Patterns marked donotinstall.
    // The two file checks below confirm that the installer acted on it: Runtime.txt exists and
    // Patterns.txt does not.
    const XMLParser job = await(kStart).document();
    EXPECT_EQ(job.text("//Deployment/Properties/Property[@name='installLanguage']"), "en_US");
    EXPECT_EQ(job.text("//Deployment/Properties/Property[@name='installSourcePath']"), job.text("//mediaPayloadPath"));
    EXPECT_THAT(job.stringValueListForXQuery("//Payload/@orvaneCode"), ElementsAre(kLoomProductCode, kPatternsCode));
    EXPECT_THAT(job.stringValueListForXQuery("//Payload/Action"), ElementsAre("install", "donotinstall"));
    EXPECT_TRUE(hasFile("Loom 1.0/Runtime.txt"));
    EXPECT_FALSE(hasFile("Loom 1.0/Patterns.txt"));
    EXPECT_TRUE(launches("LOOM"));

    // After the restart LOOM has to be recognised as installed from what is on disk. The event
    // list further down starts with ZELM_LAUNCHAPP, as the transcript then covers the new run
    // alone.
    restart();
    world().load();
    awaitRow("LOOM", "uptodate");
    EXPECT_TRUE(launches("LOOM"));
    ui().click("LOOM", "Uninstall");
    // The secondary button also removes the preferences, and the row returns to install because
    // nothing is left of the product.
    EXPECT_EQ(answer("LOOM", "secondary"), "install");
    EXPECT_EQ(await(kRemoval).text("//Property[@name='removeUserPrefs']"), "1");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Uninstall", "LOOM")), 1U);
    EXPECT_THAT(zvnCodesOf(transcript(), "LOOM"),
                ElementsAre("ZELM_LAUNCHAPP", "ZELM_APPS_UNINSTALL_START", "ZELM_APPS_UNINSTALL_END"));
    EXPECT_FALSE(hasFile("Loom 1.0"));
    EXPECT_TRUE(canQuit());
    EXPECT_TRUE(world().host.services.quitEnabled);
}

TEST_F(MediaScenario, MossIsInstalledAndRemovedByItsProxyFile) {
    world().load();
    click("MOSS", "download");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Install", "MOSS")), 1U);
    // MOSS is described by its proxy file, so no job asks for media information, unlike the LOOM
    // installation above.
    EXPECT_EQ(settledCount(Match::job("fetchMediaInformation")), 0U);
    EXPECT_THAT(await(kStart).document().stringValueListForXQuery("//arg"), Contains("--nonPLOVMode=1"));
    EXPECT_TRUE(launches("MOSS"));

    EXPECT_EQ(click("MOSS", "Uninstall"), "install");
    // The removal must name the same file that the installation gave as its proxy backup. Waiting
    // for kStart without a starting point finds the earlier of the two jobs, which is the
    // installation.
    EXPECT_EQ(await(kRemoval).text("//Property[@name='proxyFile']"),
              await(kStart).text("//Property[@name='proxyBackupPath']"));
    EXPECT_EQ(settledCount(Match::deploymentEvent("Uninstall", "MOSS")), 1U);
    EXPECT_FALSE(hasFile("Moss 1.0"));
}

TEST_F(MediaScenario, AnAssetOfUnknownTypeGoesToTheInstallerUnpacked) {
    // With its type changed to pkg, the MOSS package must skip the post-download step and still
    // reach startInstallation.
    SampleAsset package = mossPackage();
    package.type = "pkg";
    publishAssets(layer().content, "MOSS", {package});
    world().load();

    ui().click("MOSS", "download");
    await(kStart);
    EXPECT_EQ(settledCount(Match::job("performPostDownloadAction")), 0U);
}

TEST_F(MediaScenario, MediaWithALinkCycleInstall) {
    publishLoom(
        loomMedia("INSERT INTO DependencyData SELECT PayloadID, '', 'required', 'Extras', 'Patterns', '' FROM Payloads "
                  "WHERE payload_name = 'Runtime';\n"
                  "INSERT INTO DependencyData SELECT PayloadID, '', 'required', 'Shared', 'Runtime', '' FROM Payloads "
                  "WHERE payload_name = 'Patterns';"));
    world().load();

    click("LOOM", "download");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Install", "LOOM")), 1U);
    EXPECT_TRUE(hasFile("Loom 1.0/Patterns.txt"));
}

TEST_F(MediaScenario, UnreadableMediaGiveAnErrorAndReleaseTheLock) {
    // Two ways to be unreadable: media that lack Setup.xml, and an archive with no payloads at
    // all. Both must end in mediaCorrupt.
    ArchiveFiles withoutSetupXml = loomMedia();
    withoutSetupXml.erase("payloads/Setup.xml");
    const ArchiveFiles withoutPayloads{{"ReadMe.txt", "The layer finds no media here."}};
    world().load();

    const char* component = "download";
    for (const ArchiveFiles& media : {withoutSetupXml, withoutPayloads}) {
        publishLoom(media);
        // Marking before the click limits the count of released locks to this round; without it
        // the second round would count 2.
        const size_t start = mark();
        // The exchange passes the current value and leaves retry behind, so the first round clicks
        // download and the second clicks retry on the row that is now in error.
        EXPECT_EQ(click("LOOM", std::exchange(component, "retry")), "error");
        EXPECT_EQ(ui().view().find("LOOM")->text(".//errType"), "mediaCorrupt");
        EXPECT_EQ(settledCount(Match::job("releaseCurrentDeploymentLock"), start), 1U);
    }

    // MOSS can be installed only if the failed attempts gave the lock back. LOOM then recovers
    // through retry, once its media are whole.
    click("MOSS", "download");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Install", "MOSS")), 1U);
    publishLoom(loomMedia());
    click("LOOM", "retry");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Install", "LOOM")), 1U);
}

TEST_F(MediaScenario, AnInstalledBetaStopsTheInstallation) {
    // The beta is recorded as installed while the catalogue entry does not allow conflicts to be
    // removed. The attempt must stop before any startInstallation job and still release the lock
    // that it took.
    layer().payloads.record({.orvaneCode = kBetaCode});
    world().load();

    EXPECT_EQ(click("LOOM", "download"), "error");
    EXPECT_EQ(ui().view().find("LOOM")->text(".//errType"), "betaVersionInstalled");
    EXPECT_EQ(settledCount(kStart), 0U);
    EXPECT_EQ(settledCount(Match::job("releaseCurrentDeploymentLock")), 1U);
}

TEST_F(MediaScenario, MediaWithoutAnApplicationToLaunchLeaveNoLaunchPath) {
    // The payload data lose their AppLaunch element and the program file becomes a text file,
    // while the proxy goes on naming Loom.exe. The installed media decide: isLaunchable stays
    // empty, and no message may mention the program.
    ArchiveFiles media =
        loomMedia("UPDATE PayloadData SET value = replace(value, '<AppLaunch path=\"[INSTALLDIR]\\Loom.exe\"/>', '');");
    media.erase("payloads/Loom/Loom.exe");
    media["payloads/Loom/Loom.txt"] = "A library, not a program.\n";
    const std::string proxy = R"(<PayloadInfo><AppLaunch path="[INSTALLDIR]\Loom.exe"/></PayloadInfo>)";
    publishAssets(layer().content, "LOOM", {{.fileName = "Loom.zip", .bytes = packArchive(media), .proxyXml = proxy}});
    world().load();

    ui().click("LOOM", "download");
    const Entry complete = await(Match("UpdateUI").with("//object/mode", "installationComplete").containing(">LOOM"));
    EXPECT_TRUE(hasFile("Loom 1.0/Runtime.txt"));
    EXPECT_EQ(complete.text("//object/isLaunchable"), "");
    EXPECT_EQ(settledCount(Match::any().containing("Loom.exe")), 0U);
}

TEST_F(MediaScenario, ABetaThatMayBeRemovedIsRemovedOnceEvenWhenTheInstallationIsRetried) {
    layer().payloads.record({.orvaneCode = kBetaCode});
    layer().content.publish(kCatalogueUrl, StringUtils::replaceAll(readSample("catalogue.xml"), R"(<product id="LOOM")",
                                                                   R"(<product removeConflicts="true" id="LOOM")"));
    // The failure is armed when the installation job is sent, not before the click. The removal of
    // the beta runs first and would otherwise use up the failure. One interception is enough, so
    // the retry goes through.
    container().interceptSends(
        kStart.containing("installLanguage"),
        [&](const Message& job, const Container::Deliver& deliver) {
            layer().installer.failNextRun(kInstallerFailure);
            return deliver(job);
        },
        /*times=*/1);
    world().load();

    EXPECT_EQ(click("LOOM", "download"), "error");
    // The beta is gone although the installation failed. The retry therefore has nothing left to
    // remove, and the total number of removals stays at 1.
    EXPECT_FALSE(layer().payloads.find(kBetaCode));
    click("LOOM", "retry");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Install", "LOOM")), 1U);
    EXPECT_EQ(settledCount(kRemoval), 1U);
}

TEST_F(MediaScenario, ADoubledEndOfARemovalIsNotTakenForTheEndOfTheNext) {
    constexpr const char* kOlderBetaCode = "{5A3B0003-0000-4000-8000-0000000000BF}";
    // The added row declares a second conflict, so two betas must be removed before LOOM can be
    // installed.
    publishLoom(loomMedia(std::string("INSERT INTO DependencyData VALUES ('") + kLoomProductCode + "', '" +
                          kOlderBetaCode + "', 'conflict', '', '', '');"));
    for (const char* code : {kBetaCode, kOlderBetaCode}) layer().payloads.record({.orvaneCode = code});
    layer().content.publish(kCatalogueUrl, StringUtils::replaceAll(readSample("catalogue.xml"), R"(<product id="LOOM")",
                                                                   R"(<product removeConflicts="true" id="LOOM")"));
    world().load();

    // The layer reports the end of the first removal twice, while the module still shows that removal's progress,
    // and the end of the second removal is late.
    const Match end = Match("InstallProgress").with("//isComplete", "true");
    // This gate keeps the end of the second removal back, while the interception further down
    // deals with the end of the first.
    Gate& secondEnd = container().holdPosts(end, 1);
    Gate* showing = nullptr;
    container().interceptPosts(
        Match("InstallProgress").with("//installationPercent", "80"),
        [&](const Message& message, const Container::Deliver& deliver) {
            // The hold on UpdateHeaderBar is set before the 80 percent message is delivered, so
            // the module is stopped while handling that progress. The end of the same removal
            // opens the gate again, which relies on the 80 percent message arriving first.
            showing = &container().holdSends("UpdateHeaderBar", 1);
            deliver(message);
        },
        1);
    container().interceptPosts(
        end,
        [&](const Message& message, const Container::Deliver& deliver) {
            // Both copies are delivered before the gate opens, so they are already queued when the
            // module goes on.
            deliver(message);
            deliver(message);
            showing->open();
        },
        1);

    ui().click("LOOM", "download");
    ASSERT_TRUE(secondEnd.waitUntilReached());
    // Two starts are the two removals. Had the second copy of the first end been taken for the end
    // of the second removal, the installation would have started too and the count would be 3.
    EXPECT_EQ(settledCount(kStart), 2U);
    secondEnd.open();
    EXPECT_EQ(restingMode("LOOM"), "uptodate");
    // The third start is the installation, sent once the end of the second removal is let through.
    EXPECT_EQ(transcript().count(kStart), 3U);
    EXPECT_FALSE(layer().payloads.find(kOlderBetaCode));
    EXPECT_EQ(settledCount(Match::deploymentEvent("Install", "LOOM")), 1U);
}

TEST_F(MediaScenario, ANewVersionRemovesTheOneThatItReplaces) {
    loadWithPierReplacement();

    // The row of the new version is addressed as PIER_2.0, whereas popups belong to PIER. The loop
    // below answers them until none is left, so the test does not depend on how many questions are
    // asked.
    click("PIER_2.0", "update");
    while (!ui().view().popups.empty()) answer("PIER", "primary");
    // Version 1.0 is removed first, then 2.0 is repaired, and the Install event is held back until
    // that repair is over.
    awaitInOrder({kRemoval.containing(kPierProductCode), Match::deploymentEvent("Uninstall", "PIER"),
                  kStart.containing("partialRepair"), Match::deploymentEvent("Install", "PIER")});
    EXPECT_EQ(restingMode("PIER_2.0"), "uptodate");
    EXPECT_FALSE(hasFile("Pier 1.0"));
    EXPECT_TRUE(canQuit());
}

TEST_F(MediaScenario, ACancelDuringTheRemovalOfTheOldVersionKeepsTheNextOperationWaiting) {
    loadWithPierReplacement();
    // The first run to report is the installation of 2.0, and the next the removal of 1.0.
    const auto installation = std::make_shared<std::string>();
    // The first session key seen is stored as that of the installation, and messages with another
    // key are held. With keys A, A, B the first two pass and B is stopped. The string is shared
    // through a pointer so that the copy in the matcher can change it between calls.
    Gate& removing =
        container().holdPosts(Match("InstallProgress").where("of the removal", [installation](const Message& message) {
            const std::string key = XMLParser::fromString(message.xml).text("//SessionKey");
            if (installation->empty()) *installation = key;
            return key != *installation;
        }));
    click("PIER_2.0", "update");
    while (!ui().view().popups.empty()) answer("PIER", "primary");
    await(kRemoval.containing(kPierProductCode));

    // Closing the interface cancels the replacement, whose removal of 1.0 goes on in the installer.
    ui().close();
    container().settle();
    ui().open();
    container().settle();
    // KITE shows progress, but its installer must not have been called yet, because the removal
    // still occupies the installer. Opening the gate ends that removal and lets KITE go on.
    EXPECT_EQ(click("KITE", "download"), "progress");
    EXPECT_EQ(world().setup.transcript().count("qdtvbInstallProduct"), 0U);

    removing.open();
    await(Match::deploymentEvent("Install", "KITE"));
    // The cancel did not undo the removal: the files of 1.0 are gone all the same.
    EXPECT_FALSE(hasFile("Pier 1.0"));
    EXPECT_TRUE(canQuit());
}

/// A run of the installer that follows the installation of PIER 2.0, where a quit finds the replacement.
struct MediaEndOfRun {
    const char* name;
    // The job whose run is stalled, so that the quit finds the replacement at exactly this point.
    Match run;
    // True when the stalled run is the repair. The removal is then over, so the partialRepair job
    // has been sent and the files of 1.0 are gone; otherwise neither holds.
    bool repairs;
};

class MediaQuitScenario : public MediaScenario,
                          public testing::WithParamInterface<std::tuple<MediaEndOfRun, QuitRoad>> {};

TEST_P(MediaQuitScenario, AfterTheInstallationAbortsTheLongRunsAndReportsNoCancel) {
    const auto& [end, road] = GetParam();
    loadWithPierReplacement();
    container().interceptSends(
        end.run,
        [this](const Message& job, const Container::Deliver& deliver) {
            // The stall is armed as the chosen job is sent, because the installation of 2.0 runs
            // earlier and would otherwise be the run that hangs.
            layer().installer.stallNextRun();
            return deliver(job);
        },
        /*times=*/1);
    click("PIER_2.0", "update");
    while (!ui().view().popups.empty()) answer("PIER", "primary");
    const size_t quit = mark();

    // The quit runs on a thread of its own, since it may block until the stalled run ends. This
    // thread can then watch for the abort and release the run.
    auto quitting = std::async(std::launch::async, [&, quitRoad = road] { quitRoad.quit(container()); });
    EXPECT_TRUE(transcript().waitFor(Match::job("abortCurrentInstallation"), quit));
    // Whether the quit returned in time is noted before the stalled runs are released and asserted
    // after it. A quit that waits for the run then fails the test instead of hanging it.
    const bool returned = quitting.wait_for(kPatience) == std::future_status::ready;
    // Without the abort, the run ends only now.
    layer().installer.releaseStalledRuns();
    quitting.get();
    EXPECT_TRUE(returned);
    container().settle();

    EXPECT_EQ(transcript().count(kStart.containing("partialRepair")), end.repairs ? 1U : 0U);
    for (const char* cancel : {"ZELM_APPS_INSTALL_CANCEL", "ZELM_APPS_DL_CANCEL"}) {
        EXPECT_EQ(transcript().count(zvnEvent(cancel)), 0U) << cancel;
    }
    EXPECT_EQ(transcript().count(Match("UpdateUI").with("//object/progressText", "Cancelling")), 0U);
    EXPECT_EQ(transcript().count("closeSessionAsync", quit), 1U);
    // PIER 2.0 was installed before the quit, so it is announced once even though a later run was
    // aborted.
    EXPECT_EQ(transcript().count(Match::deploymentEvent("Install", "PIER")), 1U);
    EXPECT_EQ(hasFile("Pier 1.0"), !end.repairs);
}

// Combines both runs with each road to quit; the test name joins the two names with an underscore.
INSTANTIATE_TEST_SUITE_P(
    , MediaQuitScenario,
    testing::Combine(testing::Values(MediaEndOfRun{"RemovingTheOldVersion", kRemoval.containing(kPierProductCode),
                                                   false},
                                     MediaEndOfRun{"Repairing", kStart.containing("partialRepair"), true}),
                     testing::ValuesIn(kQuitRoads)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

/// The installer's answer to the removal of PIER 1.0, once PIER 2.0 is installed.
class MediaRemovalFailureScenario : public MediaScenario {
protected:
    // Prepares the replacement and makes the removal of 1.0 fail once. The failure is tied to the
    // sending of that job, so the installation of 2.0 before it succeeds.
    MediaRemovalFailureScenario() {
        loadWithPierReplacement();
        container().interceptSends(
            kRemoval.containing(kPierProductCode),
            [this](const Message& job, const Container::Deliver& deliver) {
                layer().installer.failNextRun(kInstallerFailure);
                return deliver(job);
            },
            /*times=*/1);
    }

    void replace() {
        click("PIER_2.0", "update");
        while (!ui().view().popups.empty()) answer("PIER", "primary");
        container().settle();
    }

    size_t reported(const std::string& eventCode) { return transcript().count(zvnEvent(eventCode)); }
};

TEST_F(MediaRemovalFailureScenario, AnOldVersionThatIsNotRemovedIsNotAnnouncedAsRemoved) {
    replace();
    // A failed removal does not spoil the replacement: the new version rests at uptodate, the
    // error is reported once, and the old files stay.
    EXPECT_EQ(restingMode("PIER_2.0"), "uptodate");
    EXPECT_EQ(transcript().count(Match::deploymentEvent("Uninstall", "PIER")), 0U);
    EXPECT_EQ(reported("ZELM_APPS_UNINSTALL_END"), 0U);
    EXPECT_EQ(reported("ZELM_APPS_UNINSTALL_ERROR"), 1U);
    EXPECT_TRUE(hasFile("Pier 1.0"));
    EXPECT_TRUE(canQuit());
}

TEST_F(MediaRemovalFailureScenario, ARemovalThatIsAbandonedAfterItsErrorIsNotReportedAsCancelled) {
    // The installer reports the failure as an error of its own.
    container().interceptPosts(
        Match("InstallProgress").with("//isComplete", "true").with("//exitCode", std::to_string(kInstallerFailure)),
        [](const Message& end, const Container::Deliver& deliver) {
            // The message is constant, so a copy is renamed. It is delivered in place of the
            // progress message, and the row then rests in error instead of uptodate as in the test
            // above.
            Message error = end;
            error.name = "InstallError";
            deliver(error);
        },
        /*times=*/1);
    replace();
    EXPECT_EQ(restingMode("PIER_2.0"), "error");
    EXPECT_EQ(reported("ZELM_APPS_UNINSTALL_ERROR"), 1U);
    EXPECT_EQ(reported("ZELM_APPS_UNINSTALL_CANCEL"), 0U);

    // Cancel here just dismisses the error. PIER 2.0 is installed, so the row goes back to
    // uptodate and no cancelled removal is reported.
    EXPECT_EQ(click("PIER_2.0", "cancel"), "uptodate");
    EXPECT_TRUE(hasFile("Pier 1.0"));
    EXPECT_TRUE(canQuit());
}

TEST_F(MediaScenario, AFailedUninstallationThatIsDismissedReportsNoRemoval) {
    world().load();
    layer().installer.failNextRun(kInstallerFailure);
    EXPECT_EQ(uninstallPier(), "error");

    // After the dismissal the row offers the update again, as it does for an installed PIER 1.0,
    // and the program still starts.
    EXPECT_EQ(click("PIER", "cancel"), "update");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Uninstall", "PIER")), 0U);
    EXPECT_TRUE(canQuit());
    EXPECT_TRUE(launches("PIER"));
}

TEST_F(MediaScenario, AFailedUninstallationIsRetried) {
    world().load();
    layer().installer.failNextRun(kInstallerFailure);
    EXPECT_EQ(uninstallPier(), "error");

    // The retry brings up no second question about preferences; the click alone leads to install.
    EXPECT_EQ(click("PIER", "retry"), "install");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Uninstall", "PIER")), 1U);
    EXPECT_FALSE(hasFile("Pier 1.0"));
}

TEST_F(MediaScenario, AnUninstallationThatAProgramBlocksIsAbortedOrResumed) {
    world().load();
    // The failure applies to one run. The tertiary button gives up after it, and the primary
    // button runs the removal again, which then succeeds.
    layer().installer.failNextRun(Installer::kBlockedByProcess);
    uninstallPier();
    EXPECT_EQ(answer("PIER", "tertiary"), "update");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Uninstall", "PIER")), 0U);
    EXPECT_TRUE(world().host.services.quitEnabled);

    layer().installer.failNextRun(Installer::kBlockedByProcess);
    uninstallPier();
    EXPECT_EQ(answer("PIER", "primary"), "install");
    EXPECT_EQ(settledCount(Match::deploymentEvent("Uninstall", "PIER")), 1U);
}

TEST_F(MediaScenario, AWaitingUninstallationIsCancelledOnceAndLeavesTheRunningSessionAlone) {
    world().load();
    // Holding the extraction keeps LOOM's operation unfinished, so PIER's removal has to wait and
    // shows progress without a job of its own.
    Gate& extraction = container().holdPosts("ExtractionProgress");
    click("LOOM", "download");
    EXPECT_EQ(uninstallPier(), "progress");

    const size_t start = mark();
    // The answer to the close is held back so that the second cancel arrives while the first is
    // still pending; together they may close one session.
    Gate& closing = container().holdPosts("CloseSessionResult");
    click("PIER", "cancel");
    click("PIER", "cancel");
    EXPECT_EQ(settledCount("closeSessionAsync", start), 1U);
    closing.open();
    EXPECT_EQ(restingMode("PIER"), "update");

    extraction.open();
    await(Match::deploymentEvent("Install", "LOOM"));
    // The cancelled removal never reached the installer, while LOOM was installed undisturbed.
    EXPECT_EQ(settledCount(kRemoval), 0U);
}

TEST_F(MediaScenario, QuittingEndsAnUninstallationThatWaitsForAProgramToClose) {
    world().load();
    layer().programs.start("PIER", "Pier");
    uninstallPier();
    // The running Pier program brings up this popup, which is left unanswered when the interface
    // closes. Finalize has to return 0 all the same, with the program still in place.
    EXPECT_EQ(awaitPopup().style, "ConflictingProcess");

    ui().close();
    EXPECT_EQ(container().finalize(), 0);
    EXPECT_TRUE(hasFile("Pier 1.0/Pier.exe"));
}

}  // namespace
}  // namespace sandbox
