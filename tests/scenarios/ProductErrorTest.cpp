/*
 * Makes one step of a download, installation or uninstallation fail and checks how the product
 * gets out of it. The failure is armed first, then a click starts the session, and the test
 * follows the row into its error state, a dialog or back to install. The number of manifest
 * downloads tells a run that began again from one that went on with what it had. Several tests
 * keep a second product in play, to show whether the failed one holds up the queue.
 */
#include "sandbox/samples/SampleMedia.h"
#include "tests/support/ProductSessionScenario.h"
#include "tests/support/Reports.h"

namespace sandbox {
namespace {

using testing::HasSubstr;

class ProductErrorScenario : public ProductSessionScenario {
protected:
    // The catalogue is loaded before a test body begins, so anything that has to precede the load
    // cannot be set up in these tests.
    ProductErrorScenario() { world().load(); }

    // The failure has to be armed before the click. The mark makes a second call wait for its own
    // dialog instead of finding the one that the first call raised.
    void askForProxyCredentials(const std::string& code) {
        failOnce(assetRequest(code), "DownloadError", "ProxyAuthenticationFailure");
        const size_t start = mark();
        ui().click(code, "download");
        await("ShowProxyDialog", start);
        container().settle();
    }

    void enterProxyCredentials() {
        // The host must hold the credentials before the message is built, because its XML is read
        // back from the account.
        world().host.account.setProxyCredentials("sam", "open sesame");
        container().post(
            {.name = "proxyCredentialsUpdated", .xml = world().host.account.proxyPreferences(), .enableLog = false});
    }

    /// Expects the error in MOSS's row and in the dialog behind it, and that the retry installs the product.
    void expectErrorAndRetry(const std::string& errorType) {
        EXPECT_EQ(awaitRow("MOSS", "error").text("errType"), errorType);
        container().settle();
        // A session that rests in its error state must not keep the user from signing out.
        EXPECT_TRUE(world().host.services.signOutEnabled);

        ui().act("learnMoreLinkClick", {{"context", "MOSS_1.0"}});
        EXPECT_THAT(await("ShowAlertWithList").xml, HasSubstr("There was a problem installing Moss"));
        ui().click("MOSS", "retry");
        awaitInstalled("MOSS");
        EXPECT_TRUE(canQuit());
    }

    // A run that starts from scratch fetches the manifest again. After one retry, 2 therefore
    // means a fresh download and 1 means that the earlier one was used.
    size_t manifestRequests() { return transcript().count(Match::job("prepareNewDownload").containing("manifest")); }
};

TEST_F(ProductErrorScenario, AFailedDownloadStartsAgain) {
    failOnce(assetRequest("MOSS"), "DownloadError", "DiskFullError");
    ui().click("MOSS", "download");
    expectErrorAndRetry("DiskFullError");
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_ERROR")), "Error_Type"), "DownloadError");
    EXPECT_EQ(manifestRequests(), 2);
}

TEST_F(ProductErrorScenario, ALostConnectionKeepsItsPlaceAndResumes) {
    failOnce(Match::job("startDownload"), "DownloadError", "networkDisconnect");
    ui().click("MOSS", "download");
    awaitRow("MOSS", "error");
    ui().click("LOOM", "download");
    // MOSS has stopped with an error but keeps its place, so LOOM must wait until the retry has
    // finished MOSS.
    EXPECT_EQ(settledCount(Match::job("prepareNewDownload").containing("/LOOM/")), 0);

    ui().click("MOSS", "retry");
    awaitInstalled("MOSS");
    awaitInstalled("LOOM");
    EXPECT_EQ(transcript().count(Match::job("resumeCurrentDownload")), 1);
}

TEST_F(ProductErrorScenario, AFailedExtractionDownloadsAgain) {
    failOnce(Match::job("performPostDownloadAction"), "ExtractionError", "Broken");
    ui().click("MOSS", "download");
    // The row shows the general extraction error, not the text Broken that was reported with the
    // failure.
    expectErrorAndRetry("GenericExtractionError");
    EXPECT_EQ(manifestRequests(), 2);
}

TEST_F(ProductErrorScenario, AFailedInstallationIsRetriedFromTheExtractedMedia) {
    world().layer.installer.failNextRun(7);
    ui().click("MOSS", "download");
    expectErrorAndRetry("JXCode");
    EXPECT_EQ(manifestRequests(), 1);
}

TEST_F(ProductErrorScenario, AnInstallerThatAProgramBlocksWaitsForTheUser) {
    world().layer.installer.failNextRun(Installer::kBlockedByProcess);
    ui().click("MOSS", "download");
    const Popup popup = awaitPopup();
    EXPECT_THAT(popup.xml, HasSubstr(Installer::kBlockingProcess));
    ui().answer(popup, "primary");
    awaitInstalled("MOSS");
    // One job is enough for the blocked and the finished installation: the user's answer lets the
    // waiting job go on instead of starting another.
    EXPECT_EQ(transcript().count(Match::job("startInstallation")), 1);

    world().layer.installer.failNextRun(Installer::kBlockedByProcess);
    ui().click("LOOM", "download");
    ui().answer(awaitPopup(), "tertiary");
    expectBackAtInstall("LOOM");
    EXPECT_FALSE(isInstalled(kLoomProductCode));
}

TEST_F(ProductErrorScenario, NewProxyCredentialsResumeTheDownload) {
    askForProxyCredentials("MOSS");
    enterProxyCredentials();
    awaitInstalled("MOSS");
    // If there was no such request, the empty Entry makes this expectation fail rather than the
    // access itself. The last request counts, since the first one was sent before the credentials
    // were entered.
    EXPECT_EQ(transcript().last(assetRequest("MOSS")).value_or(Entry{}).text("//proxyPassword"), "open sesame");
    EXPECT_EQ(manifestRequests(), 1);
}

// LOOM's request takes the dialog over from MOSS, so the new credentials resume LOOM alone, and
// MOSS is left with an error that can be retried.
TEST_F(ProductErrorScenario, ARunThatLosesTheProxyDialogToAnotherCanBeRetried) {
    askForProxyCredentials("MOSS");
    askForProxyCredentials("LOOM");
    enterProxyCredentials();
    awaitInstalled("LOOM");
    expectErrorAndRetry("ProxyAuthenticationFailure");
}

TEST_F(ProductErrorScenario, CancellingTheProxyDialogLeavesTheRunningJobAlone) {
    askForProxyCredentials("MOSS");
    // Holding this reply keeps LOOM's session running in the middle of its download, while PIER's
    // uninstallation queues behind it.
    Gate& loomRuns = container().holdPosts("DowloadPrepared");
    ui().click("LOOM", "download");
    ASSERT_TRUE(loomRuns.waitUntilReached());
    ui().click("PIER", "Uninstall");
    ui().answer(awaitPopup(), "primary");
    container().settle();

    container().post({"proxyInputCancelled"});
    awaitRow("MOSS", "install");
    // Cancelling MOSS must not free the place that LOOM holds. If it did, PIER would ask for the
    // deployment lock while LOOM is still running.
    EXPECT_EQ(settledCount(Match::job("acquireDeployementLock")), 0);
    loomRuns.open();
    awaitRow("PIER", "install");
}

TEST_F(ProductErrorScenario, ARefusedElevationCancelsAndAFailedOneShowsAnError) {
    world().host.elevation.refused = true;
    ui().click("MOSS", "download");
    expectBackAtInstall("MOSS");
    world().host.elevation.refused = false;

    // The helper's launch fails once with an error reply and once with text that is no document.
    // Both must lead to an error that can be cancelled, unlike a refusal by the user, which goes
    // straight back to install.
    for (const char* reply : {kLayerFailure, "no document"}) {
        container().replaceReply("LaunchQuillmereHelper", reply, 1);
        ui().click("MOSS", "download");
        awaitRow("MOSS", "error");
        ui().click("MOSS", "cancel");
        expectBackAtInstall("MOSS");
    }
    EXPECT_EQ(manifestRequests(), 0);
}

TEST_F(ProductErrorScenario, AnUninstallationThatCouldNotStartIsStillOneWhenRetried) {
    container().replaceReply("createSession", kLayerFailure, 1);
    ui().click("PIER", "Uninstall");
    container().settle();

    // The second click gets its session, but the launch of the helper fails, and this is the error
    // that is retried.
    container().replaceReply("LaunchQuillmereHelper", kLayerFailure, 1);
    ui().click("PIER", "Uninstall");
    awaitRow("PIER", "error");
    ui().click("PIER", "retry");
    // The retry asks the question of an uninstallation, which shows that the session still knows
    // what it was for. No manifest may be fetched.
    ui().answer(awaitPopup(), "primary");
    awaitRow("PIER", "install");
    EXPECT_EQ(manifestRequests(), 0);
}

}  // namespace
}  // namespace sandbox
