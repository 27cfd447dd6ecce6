/*
 * Drives runs that update several products at once, from the button or automatically on load, and
 * checks popups, updater jobs and installed versions. A test first shapes the catalogue, account
 * and preferences, since load() acts on them, then triggers the run, answers its questions and
 * waits for isAtRest. Gates and started programs create the overlaps in between.
 */
#include "sandbox/qdtvb/InstalledProducts.h"
#include "sandbox/samples/SetupPackages.h"
#include "tests/support/UpdateFixture.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

namespace FileUtils = orvane::Pellworth::FileUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kAutoUpdateFeature = "com.orvane.prevo.zel.v1.apps.autoUpdateApps";
constexpr const char* kUIVersionFeature = "com.orvane.prevo.zel.v1.apps.UIVersion";
constexpr const char* kPierEntries = R"(<custom-entry key="branding_name"><value>Pier</value></custom-entry>)";

const Match kConflictCheck = Match::job("checkConflictingProcesses");

// CDATA lets the value hold markup, as the dialog options below do, but it must not contain "]]>".
// The key goes unescaped into a single-quoted attribute, so it must not contain an apostrophe.
std::string customEntry(const std::string& key, const std::string& value) {
    return "<custom-entry key='" + key + "'><value><![CDATA[" + value + "]]></value></custom-entry>";
}

class UpdateAllScenario : public UpdateFixture {
protected:
    /// REEF 2.0 then leaves it to the user whether 1.0 is removed, and so asks for the dialog.
    void offerReefBesideItsOldVersion() {
        editCatalogue(R"(<custom-entry key="uninstallVersions"><value>1.0,false</value></custom-entry>)", "");
    }

    /// Leaves only the updates that the layer installs.
    void withdrawReef() { editCatalogue(R"(<product id="REEF" version="2.0")", R"(<product id="ATOL" version="2.0")"); }

    // Sets the account feature, the user's preference and a catalogue entry. The entry replaces
    // Pier's branding entry, so Pier alone is marked for automatic updating and other products
    // keep waiting for the user. Call it before load().
    void switchAutomaticUpdatesOn() {
        world().host.account.setFeature(kAutoUpdateFeature, true);
        world().host.preferences.setPanelPreferences(
            "<ktrPreferences><prodPref><autoUpdatePreferences><autoUpdateEnabled>true</autoUpdateEnabled>"
            "</autoUpdatePreferences></prodPref></ktrPreferences>");
        editCatalogue(kPierEntries, customEntry("autoUpdate", "true"));
    }

    void updateAll() { ui().act("updateAllCurrentVersionClicked"); }

    static std::vector<std::string> reefVersions() { return InstalledProducts::versionsOf({"REEF"}); }
};

TEST_F(UpdateAllScenario, AsksOnceAndUpdatesEverything) {
    offerReefBesideItsOldVersion();
    addUpdatableProduct("DOCK", "2025");
    world().load();
    updateAll();
    // The second request arrives while the first is still waiting for its answer and must be
    // absorbed: one popup and one conflict check are expected below.
    updateAll();
    const Popup question = awaitPopup();
    EXPECT_EQ(question.style, "FullAppUpdateConfirmationWithAdvancedOptions");
    EXPECT_FALSE(isAtRest());
    ui().answer(question, "primary");

    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(transcript().count("ShowPopup"), 1);
    EXPECT_EQ(transcript().count(kConflictCheck.with("//prodQORCode", "PIER")), 1);
    // One job lists the codes of the whole run, so the products are checked together and not one
    // by one.
    EXPECT_THAT(await(kConflictCheck).document().stringValueListForXQuery("//prodQORCode"),
                ElementsAre("DOCK", "PIER", "REEF", "REEF"));
    EXPECT_EQ(installedVersion("Pier 1.0") + " " + installedVersion("DOCK"), "1.0.10 1.1");
    EXPECT_THAT(reefVersions(), ElementsAre("2.0"));
}

TEST_F(UpdateAllScenario, ALoneUntickedBoxKeepsTheOlderVersions) {
    offerReefBesideItsOldVersion();
    // Replaces the dialog's options with removeOld alone, so index 0 in the answer below means
    // that box. Unticked, it leaves 1.0 installed beside 2.0.
    editCatalogue("<custom-data>",
                  "<custom-data>" + customEntry("CurrentVersionUpdateDialogData",
                                                "<data><options><option name='removeOld'/></options></data>"));
    world().load();
    updateAll();
    ui().answer(awaitPopup(), "primary", {{0, false}});

    EXPECT_TRUE(isAtRest());
    EXPECT_THAT(reefVersions(), testing::UnorderedElementsAre("1.0", "2.0"));
}

TEST_F(UpdateAllScenario, OnlyAnAnswerOfOneIsReportedAsChosenThoughAnyButZeroTicksTheBox) {
    offerReefBesideItsOldVersion();
    world().load();
    updateAll();
    // Option 0 answers "1" and is reported as ImportPrefs. Option 1 answers "true", which is
    // missing from the report but still counts as ticked, so 1.0 is removed and only 2.0 remains.
    confirmWithOptions(awaitPopup(), {{0, "1"}, {1, "true"}});

    EXPECT_EQ(reportedChoices(), "{ImportPrefs}");
    EXPECT_TRUE(isAtRest());
    EXPECT_THAT(reefVersions(), ElementsAre("2.0"));
}

TEST_F(UpdateAllScenario, ARunThatEndsBeforeItsSessionsCanBeStartedAgain) {
    offerReefBesideItsOldVersion();
    world().load();
    const auto reopenInterface = [&] {
        ui().close();
        ui().open();
    };
    // Each entry receives the open question and ends the run in its own way, some only after the
    // conflict popup that follows a "primary" answer.
    const std::pair<const char*, std::function<void(const Popup&)>> kEndings[]{
        {"cancel", [&](const Popup& question) { ui().answer(question, "secondary"); }},
        {"interface closed", [&](const Popup&) { reopenInterface(); }},
        {"conflict cancelled",
         [&](const Popup& question) {
             ui().answer(question, "primary");
             ui().answer(awaitPopup(), "tertiary");
         }},
        {"interface closed over the conflict",
         [&](const Popup& question) {
             ui().answer(question, "primary");
             awaitPopup();
             reopenInterface();
         }},
        {"new sign-in, and a late answer",
         [&](const Popup& question) {
             // The question outlives the sign-in it was asked under. Answering it afterwards must
             // not revive the run.
             world().host.account.signOut();
             container().settle();
             ui().open();
             world().host.account.signIn();
             container().settle();
             ui().answer(question, "primary");
         }},
    };

    // Pier keeps running through all the endings, so that confirming the question leads to a
    // conflict popup.
    world().layer.programs.start("PIER", "Pier");
    // The endings share one world, so each new updateAll also shows that the previous ending left
    // nothing blocking.
    for (const auto& [name, end] : kEndings) {
        SCOPED_TRACE(name);
        updateAll();
        end(awaitPopup());
        ASSERT_TRUE(isAtRest());
    }
    // None of the endings got as far as giving the updater a job.
    EXPECT_THAT(updaterJobs(), IsEmpty());
    updateAll();
    awaitPopup();
}

TEST_F(UpdateAllScenario, LeavesAProductThatIsAlreadyBeingUpdatedAlone) {
    withdrawReef();
    addUpdatableProduct("DOCK");
    world().host.account.setFeature(kUIVersionFeature, true, "1");
    world().load();
    // Holding the progress post keeps Pier in mid-update while updateAll is handled. The gate
    // opens only after settling; otherwise Pier could finish first and the overlap would go
    // untested.
    Gate& download = container().holdPosts("UpdateDownloadProgress");
    ui().click("PIER", "update");
    ASSERT_TRUE(download.waitUntilReached());
    updateAll();
    container().settle();
    download.open();

    EXPECT_TRUE(isAtRest());
    // A count of two would mean that updateAll had started Pier's download again.
    EXPECT_EQ(transcript().count(Match::job("downloadUpdates").containing("PIER/1.0.9")), 1);
    EXPECT_EQ(installedVersion("Pier 1.0") + " " + installedVersion("DOCK"), "1.0.10 1.1");
}

TEST_F(UpdateAllScenario, APatchForTheSetUpProcessIsDescribedAndInstalledByAProductSession) {
    // Turns the 2.0 release into 1.1 on base version 1.0, which makes it a patch to the installed
    // product. The package published below has to carry the same code and versions.
    editCatalogue(R"(<product id="REEF" version="2.0")", R"(<product id="REEF" version="1.1")");
    editCatalogue(R"(baseVersion="2.0" productVersion="2.0.0.1")", R"(baseVersion="1.0" productVersion="1.1.0.1")");
    offerReefBesideItsOldVersion();
    publishSetupProduct(world().layer.content,
                        {.code = "REEF", .version = "1.1", .name = "Reef", .baseVersion = "1.0"});
    world().load();
    EXPECT_THAT(awaitRow("REEF_1.1", "update").xml, HasSubstr("New features"));

    // Makes the first InstallSession fail, so the click leaves REEF at its old version and the
    // patch button has something to install.
    container().replaceReply(Match("createSession").with("//sessionType", "InstallSession"), kLayerFailure, 1);
    ui().click("REEF_1.1", "update");
    container().settle();
    ui().act("updateAllQDPatchProducts");
    EXPECT_TRUE(isAtRest());
    await(Match("any.zelm.app.ProductDeploymentEvent").with("//eventType", "Update"));
    EXPECT_THAT(reefVersions(), ElementsAre("1.1"));
    // Pier has an update too, but this button leaves it alone.
    EXPECT_EQ(installedVersion("Pier 1.0"), "");
}

TEST_F(UpdateAllScenario, TheOtherButtonsUpdateTheirOwnShareOfTheProducts) {
    withdrawReef();
    addUpdatableProduct("DOCK", "2025");
    world().load();
    ui().act("updateAllPreviousVersionClicked");
    EXPECT_TRUE(isAtRest());
    // The leading space is the separator after an empty Pier version: DOCK was updated and Pier
    // was not.
    EXPECT_EQ(installedVersion("Pier 1.0") + " " + installedVersion("DOCK"), " 1.1");

    ui().act("userActionProperty", {{"event", "click"}, {"componentMode", "updateAll"}});
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(installedVersion("Pier 1.0"), "1.0.10");
}

class AutomaticUpdateScenario : public UpdateAllScenario, public testing::WithParamInterface<const char*> {};

// The parameter becomes the value of the UIVersion feature, so the same expectations run against
// both interface versions.
INSTANTIATE_TEST_SUITE_P(InterfaceVersions, AutomaticUpdateScenario, testing::Values("1", "2"));

TEST_P(AutomaticUpdateScenario, ALoadUpdatesTheAllowedProductsWithoutAPrompt) {
    addUpdatableProduct("DOCK");
    switchAutomaticUpdatesOn();
    world().host.account.setFeature(kUIVersionFeature, true, GetParam());
    world().load();

    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(installedVersion("Pier 1.0"), "1.0.10");
    EXPECT_EQ(transcript().count("ShowPopup"), 0);
    EXPECT_EQ(transcript().count(Match("LaunchQuillmereHelper").with("//shouldShowPrompt", "True")), 0);
    // DOCK and REEF lack the autoUpdate entry, so their updates are still offered after the run.
    EXPECT_TRUE(ui().view().shows("DOCK", "update"));
    EXPECT_TRUE(ui().view().shows("REEF", "update"));
}

TEST_F(UpdateAllScenario, AnEnterpriseConfigurationMayAllowAutomaticUpdatesInElements) {
    switchAutomaticUpdatesOn();
    const std::string config =
        FileUtils::appendPath(FileUtils::getCommonFilesMakerFolder(), "Prevo", "Configs", "ServiceConfig.xml");
    // The folder has to exist before the file is written, and both come before load() so that the
    // configuration is there when the automatic run is decided.
    FileUtils::createDirectoryTree(FileUtils::removeFileSpec(config));
    FileUtils::writeFile(config,
                         "<config><feature><name>AppsAutoUpdate</name><enabled>true</enabled></feature></config>");
    world().load();

    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(installedVersion("Pier 1.0"), "1.0.10");
}

TEST_F(UpdateAllScenario, AnAutomaticUpdateGivesWayToARunningProgram) {
    switchAutomaticUpdatesOn();
    // Stalls the automatic run at its lock post, so that Pier can be started after loading but
    // before the run goes on. The run then cancels without asking, and the update stays on offer.
    Gate& lock = container().holdPosts("DeploymentLockUpdate");
    world().load();
    world().layer.programs.start("PIER", "Pier");
    lock.open();

    EXPECT_TRUE(isAtRest());
    EXPECT_THAT(updaterJobs(), testing::Contains("userAction cancel"));
    EXPECT_EQ(transcript().count("ShowPopup"), 0);
    EXPECT_TRUE(ui().view().shows("PIER", "update"));
}

TEST_F(UpdateAllScenario, AnAutomaticRunWithoutRightsSaysSoInTheTray) {
    switchAutomaticUpdatesOn();
    // With elevation refused, the run ends before any updater job, and a tray notice takes the
    // place of a popup.
    world().host.elevation.refused = true;
    world().load();

    EXPECT_THAT(await("ShowTrayNotification").xml, HasSubstr("Auto update was not successful"));
    EXPECT_TRUE(isAtRest());
    EXPECT_THAT(updaterJobs(), IsEmpty());
}

}  // namespace
}  // namespace sandbox
