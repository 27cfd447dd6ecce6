/*
 * Plays through the dialogs that a product session can raise, as a user would meet them. A test
 * publishes a catalogue, loads it, clicks in a product's row, takes the dialog with awaitPopup and
 * answers it by the name of a button. It then judges the outcome by the messages in the
 * transcript, the state of the row, what is installed and whether quitting is allowed. The
 * catalogue has to be published before the load that is to show it. A Popup keeps its context, so
 * a test can still answer an older dialog after a newer one has come up.
 */
#include "tests/support/Browser.h"
#include "tests/support/CatalogueDraft.h"
#include "tests/support/ProductSessionScenario.h"
#include "tests/support/Reports.h"

namespace sandbox {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

class PopupScenario : public ProductSessionScenario {
protected:
    /// Clicks two products that both need the notice, and returns the notice of the first.
    Popup askForTwoNotices() {
        // The flag is written once as TRUE and once as 1, and both spellings have to bring up the
        // notice.
        CatalogueDraft()
            .addCustomEntry("MOSS", "showNotice", "TRUE")
            .addCustomEntry("LOOM", "showNotice", "1")
            .publish(world());
        world().load();
        ui().click("MOSS", "download");
        const Popup notice = awaitPopup();
        ui().click("LOOM", "download");
        // LOOM needs the notice too, but its dialog waits behind MOSS's until that one is
        // answered. EXPECT_EQ is required here, because GoogleTest's ASSERT macros work only in
        // functions that return void.
        EXPECT_EQ(settledCount("ShowPopup"), 1);
        return notice;
    }

    // Needs a loaded world. If another dialog is already open, this returns without a new one
    // having been shown, so a caller that goes on to count or answer dialogs has to settle the
    // container first.
    Popup askWhyUnavailable() {
        ui().act("userActionWhyUnavailable", {{"context", "SLOE_1.0"}, {"componentMode", "whyUnavailable"}});
        return awaitPopup();
    }

    // A mark taken before the click keeps out pages that were opened earlier, while 0 searches the
    // transcript from its start.
    std::string openedPage(size_t from) { return await("OpenVKSJumpURL", from).text("//redirectURI"); }

    /// Its title, body, three buttons and first link.
    static std::vector<std::string> textsOf(const Popup& popup) {
        // The ElementsAre lists in the test without a dictionary follow this order, so a change
        // here has to be made there too.
        return {popup.title,
                popup.text("bodyText"),
                popup.text("primaryButton"),
                popup.text("secondaryButton"),
                popup.text("tertiaryButton"),
                popup.text("hyperlinks/hyperlink")};
    }

    /// Confirms LOOM's dialog about the new version with the check boxes reported as given, and returns the options
    /// that the analytics event names.
    std::string reportedOptions(const OptionAnswers& options) {
        CatalogueDraft().addInstalledOlderLoom(world()).publish(world());
        world().load();
        ui().click("LOOM_1.0", "update");
        confirmWithOptions(awaitPopup(), options);
        return reportedChoices();
    }
};

// The acceptance given for MOSS also lets LOOM go on, and it outlasts both an uninstallation and a
// restart.
TEST_F(PopupScenario, TheNoticeAppearsOnceForEachUser) {
    const Popup notice = askForTwoNotices();
    EXPECT_EQ(notice.style, "PII");
    EXPECT_FALSE(world().host.services.quitEnabled);

    // Following the link is no answer: the page opens, but neither product may start its download
    // until a button is pressed.
    const size_t beforeLink = mark();
    ui().answer(notice, "link");
    EXPECT_EQ(openedPage(beforeLink), "https://www.orvane.example/privacy/personal-information");
    EXPECT_EQ(settledCount(Match::job("prepareNewDownload")), 0);

    ui().answer(notice, "primary");
    awaitInstalled("MOSS");
    awaitInstalled("LOOM");
    EXPECT_EQ(settledCount("ShowPopup"), 1);

    ui().click("MOSS", "Uninstall");
    awaitRow("MOSS", "install");
    restart();
    world().load();
    ui().click("MOSS", "download");
    awaitInstalled("MOSS");
    // The count was 1 before the restart, so it starts afresh with the new run. Zero means that
    // the stored acceptance was found and no notice was needed.
    EXPECT_EQ(settledCount("ShowPopup"), 0);
}

// One refusal ends the sessions that are queued behind the notice at that moment. It is not
// remembered, so the next click on LOOM asks again.
TEST_F(PopupScenario, DecliningTheNoticeDeclinesThoseBehindItButNoLaterOne) {
    ui().answer(askForTwoNotices(), "secondary");
    expectBackAtInstall("MOSS");
    expectBackAtInstall("LOOM");
    EXPECT_EQ(settledCount("ShowPopup"), 1);
    EXPECT_TRUE(world().host.services.quitEnabled);

    ui().click("LOOM", "download");
    EXPECT_EQ(awaitPopup().style, "PII");
}

TEST_F(PopupScenario, TheAnswerForACancelledSessionOnlyLetsTheNextPopupShow) {
    const Popup first = askForTwoNotices();
    ui().click("MOSS", "cancel");
    awaitRow("MOSS", "install");
    // MOSS's session is gone, but its dialog is still on the screen and holds the place, so LOOM's
    // notice may not appear yet.
    EXPECT_EQ(settledCount("ShowPopup"), 1);

    ui().answer(first, "primary");
    const Popup second = awaitPopup();
    EXPECT_NE(second.context, first.context);
    // The first dialog is answered again while the second is open. Its old context must keep this
    // answer from being taken as consent for LOOM.
    ui().answer(first, "primary");
    EXPECT_EQ(settledCount(Match::job("prepareNewDownload")), 0);

    ui().answer(second, "primary");
    awaitInstalled("LOOM");
    expectBackAtInstall("MOSS");
}

TEST_F(PopupScenario, AnAnswerThatNamesNoButtonAllowsQuittingAgain) {
    CatalogueDraft().addCustomEntry("MOSS", "showNotice", "TRUE").publish(world());
    world().load();
    // Neither value matches a button. The cancel at the end of a round brings the row back to
    // install, where the next round can click download again.
    for (const char* unknown : {"close", ""}) {
        ui().click("MOSS", "download");
        ui().answer(awaitPopup(), unknown);
        container().settle();
        EXPECT_TRUE(world().host.services.quitEnabled) << '"' << unknown << '"';
        ui().click("MOSS", "cancel");
        expectBackAtInstall("MOSS");
    }
}

TEST_F(PopupScenario, ClosingTheInterfaceDropsEveryPopupUnshown) {
    askForTwoNotices();
    // This explanation joins LOOM's notice behind the open one. The count below stays at 1 because
    // closing the interface drops both.
    askWhyUnavailable();
    container().settle();
    ui().close();
    EXPECT_EQ(settledCount("ShowPopup"), 1);
    EXPECT_TRUE(canQuit());

    ui().open();
    // The dialog that comes up after the reopening is the one just asked for, not one of those
    // dropped before.
    EXPECT_EQ(askWhyUnavailable().style, "AppNotApplicable");
}

TEST_F(PopupScenario, AProductThatDoesNotFitSaysWhyAndIsFreedByOk) {
    world().load();
    const Popup popup = askWhyUnavailable();
    EXPECT_THAT(popup.text("bodyText"), AllOf(HasSubstr("{|}Sloe{|}"), HasSubstr("512 GB of memory")));
    // Asks again while the first dialog is open. The count of 1 at the end shows that the repeated
    // request gets no dialog of its own.
    askWhyUnavailable();
    container().settle();  // Or the answers would overtake the second click.
    ui().answer(popup, "link");
    EXPECT_EQ(openedPage(0), "https://www.orvane.example/support/system-requirements");
    // The open dialog holds off quitting, and following its link does not release that hold; the
    // button below does.
    EXPECT_FALSE(canQuit());

    ui().answer(popup, "secondary");
    EXPECT_EQ(settledCount("ShowPopup"), 1);
    EXPECT_TRUE(canQuit());
}

TEST_F(PopupScenario, AnOpenNotApplicablePopupDoesNotHoldUpShutDown) {
    world().load();
    askWhyUnavailable();
    ui().close();
    // The dialog is still unanswered, and the shut-down must succeed without waiting for an answer
    // that can no longer come.
    EXPECT_EQ(container().finalize(), 0);
}

TEST_F(PopupScenario, AnOpenNotApplicablePopupDoesNotHoldUpSigningOut) {
    world().load();
    askWhyUnavailable();
    // No button is pressed in this test, so the sign-out alone has to lift the hold on quitting.
    world().host.account.signOut();
    container().settle();
    EXPECT_TRUE(canQuit());
}

TEST_F(PopupScenario, TheAppUpdatePromptCanBeFollowedAndCancelled) {
    const Browser browser(world().root);
    // The uninstallVersions entry decides which dialog appears. With it the update brings this
    // plain confirmation; without it, as in the next test, the update brings the dialog that has
    // options.
    CatalogueDraft()
        .addInstalledOlderLoom(world())
        .addCustomEntry("LOOM", "uninstallVersions", "0.9,false")
        .publish(world());
    world().load();

    ui().click("LOOM_1.0", "update");
    const Popup prompt = awaitPopup();
    EXPECT_EQ(prompt.style, "FullAppUpdateConfirmation");
    EXPECT_EQ(prompt.text("bodyText"), "The new version replaces the one that is installed.");
    ui().answer(prompt, "link");
    // This page is looked for in the browser, whereas the links of the notice and of the
    // explanation are read from an OpenVKSJumpURL message.
    EXPECT_EQ(browser.nextPage(), "https://www.orvane.example/products/loom");

    ui().answer(prompt, "tertiary");
    EXPECT_EQ(settledCount(Match::job("prepareNewDownload")), 0);
    EXPECT_TRUE(ui().view().shows("LOOM_1.0", "update"));
    EXPECT_TRUE(canQuit());
}

TEST_F(PopupScenario, UntickingTheBoxInTheAdvancedOptionsKeepsTheOldVersion) {
    CatalogueDraft().addInstalledOlderLoom(world()).publish(world());
    world().load();

    ui().click("LOOM_1.0", "update");
    const Popup dialog = awaitPopup();
    EXPECT_EQ(dialog.title, "Update Loom");
    // In this dialog the tertiary button does not cancel, as it does in the confirmation above.
    // Nothing is downloaded yet, and the same dialog still takes the primary answer afterwards.
    ui().answer(dialog, "tertiary");
    EXPECT_EQ(settledCount(Match::job("prepareNewDownload")), 0);

    // Option 1 is the removal of the older version. Sent as false, it leaves 0.9 installed next to
    // 1.0.
    ui().answer(dialog, "primary", {{1, false}});
    awaitInstalled("LOOM_1.0");
    EXPECT_TRUE(isInstalled(CatalogueDraft::kOlderLoomCode));
}

/// The catalogue may write the lowest compatible build of a release as a child or as an attribute.
class BlockInstallScenario : public PopupScenario, public testing::WithParamInterface<const char*> {};

TEST_P(BlockInstallScenario, AKeptBuildBelowTheLowestCompatibleOneBlocksTheNewVersion) {
    // The older LOOM is at build 0.9.1, while the entry names 0.9.5 as the lowest build that the
    // new version works with. Because 0.9.1 is below 0.9.5 and the unticked option keeps the old
    // version, the update has to end in a second dialog instead of a download.
    CatalogueDraft()
        .addInstalledOlderLoom(world())
        .addOlderLoomPackage(world(), "0.9.1")
        .addCustomEntry("LOOM", "baseCompatibleVersion",
                        std::string("<platforms><platform id='win64'><BaseVersions>") + GetParam() +
                            "</BaseVersions></platform></platforms>")
        .publish(world());
    world().load();
    ui().click("LOOM_1.0", "update");
    ui().answer(awaitPopup(), "primary", {{1, false}});

    const Popup block = awaitPopup();
    // Loom is named twice because the product that blocks the new version is its own older
    // version.
    EXPECT_EQ(block.text("bodyText"),
              "Loom does not work with the installed version of Loom. Update that first to install Loom.");
    ui().answer(block, "primary");
    EXPECT_EQ(settledCount(Match::job("prepareNewDownload")), 0);
    EXPECT_TRUE(ui().view().shows("LOOM_1.0", "update"));
    EXPECT_TRUE(canQuit());
}

INSTANTIATE_TEST_SUITE_P(EitherForm, BlockInstallScenario,
                         testing::Values("<BaseVersion id='0.9'><value>0.9.5</value></BaseVersion>",
                                         "<BaseVersion id='0.9' value='0.9.5'/>"));

TEST_F(PopupScenario, TheOptionsOfTheNewVersionAreReportedInTheOrderOfTheAnswer) {
    // Option 1 is RemovePrev and option 0 is ImportPrefs. The answer lists 1 before 0, and the
    // report must keep that order rather than sort by number.
    EXPECT_EQ(reportedOptions({{1, "1"}, {0, "1"}}), "{RemovePrev,ImportPrefs}");
}

TEST_F(PopupScenario, AnOptionIsReportedOnlyWhenItsAnswerIsOne) {
    // Option 0 is answered with the word true, which does not count as ticked, so ImportPrefs is
    // missing from the report.
    EXPECT_EQ(reportedOptions({{0, "true"}, {1, "1"}}), "{RemovePrev}");
}

TEST_F(PopupScenario, AnUninstallationIsAskedAboutOnceAndCanBeCancelled) {
    CatalogueDraft()
        .addInstalledOlderLoom(world())
        .addCustomEntry("LOOM", "uninstallVersions", "0.9,false")
        .publish(world());
    world().load();

    // The new version's row stands for the installed one, which the first click makes busy.
    const size_t start = mark();
    ui().click("LOOM_1.0", "Uninstall");
    const Popup question = awaitPopup();
    ui().click("LOOM_1.0", "Uninstall");
    EXPECT_EQ(question.title, "Loom Preferences");
    // Counting from the mark leaves out sessions opened during the load. One session for two
    // clicks shows that the second click was ignored.
    EXPECT_EQ(settledCount("createSession", start), 1);

    ui().answer(question, "tertiary");
    container().settle();
    EXPECT_TRUE(isInstalled(CatalogueDraft::kOlderLoomCode));
    EXPECT_TRUE(canQuit());
}

TEST_F(PopupScenario, WithoutADictionaryEachDialogShowsTheBuiltInTextOrElseTheFullKey) {
    CatalogueDraft()
        .addCustomEntry("MOSS", "showNotice", "TRUE")
        .addInstalledOlderLoom(world())
        .addCustomEntry("LOOM", "uninstallVersions", "0.9,false")
        .publish(world());
    // The empty dictionary has to be in place before the load, or the dialogs would show its
    // normal texts.
    container().replaceReply("LocalizeData", "<localizedData/>");
    world().load();
    world().layer.programs.start("MOSS", "Moss Studio");

    ui().click("MOSS", "download");
    const Popup notice = awaitPopup();
    // The title and Continue have built-in texts, whereas the body, the secondary button and the
    // link fall back to their full keys. The empty entry is the tertiary button, which has no text
    // in this dialog.
    EXPECT_THAT(textsOf(notice), ElementsAre("2014 Release of Quillmere", "$$$/ZELM/Tarnwick/PIIBodyText", "Continue",
                                             "$$$/ZELM/Tarnwick/Back", "", "$$$/ZELM/Tarnwick/Learnmore"));

    ui().answer(notice, "primary");
    const Popup conflict = awaitPopup();
    EXPECT_EQ(conflict.style, "ConflictingProcess");
    // Once the notice is accepted, the running Moss Studio brings up this second dialog. Its title
    // and link are left open by the underscores.
    EXPECT_THAT(textsOf(conflict),
                ElementsAre(_, "Please close the following applications to continue:{0}- Moss Studio<br>", "Continue",
                            "", "Cancel", _));
    ui().answer(conflict, "tertiary");
    expectBackAtInstall("MOSS");

    ui().click("LOOM_1.0", "Uninstall");
    EXPECT_THAT(textsOf(awaitPopup()),
                ElementsAre("$$$/ZELM/Tarnwick/AppPreferences", "$$$/ZELM/Tarnwick/AppPreferencesMessage",
                            "$$$/ZELM/Tarnwick/KeepPreferences", "$$$/ZELM/Tarnwick/removePreferences", "Cancel", ""));
}

}  // namespace
}  // namespace sandbox
