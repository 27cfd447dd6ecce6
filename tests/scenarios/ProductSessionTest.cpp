/*
 * Follows product sessions from the click to the end: the check for running programs, the file
 * downloads, the extraction, the installation and the removal of an older version. Gates hold back
 * chosen messages, so that a cancel, a sign-out or a second product arrives at an exact point in a
 * session. A gate has to be set before the step whose message it holds, and the test opens it to
 * let the session go on. The results are read from the order and number of the messages in the
 * transcript and from what is installed in the end.
 */
#include <algorithm>
#include <optional>

#include "sandbox/samples/SampleMedia.h"
#include "sandbox/samples/Samples.h"
#include "tests/support/CatalogueDraft.h"
#include "tests/support/ProductSessionScenario.h"
#include "tests/support/Reports.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

namespace FileUtils = orvane::Pellworth::FileUtils;
using testing::ElementsAre;
using testing::HasSubstr;

class DownloadScenario : public ProductSessionScenario {
protected:
    /// The names of the messages and jobs among `wanted`, in the order in which they were sent.
    std::vector<std::string> requests(const std::vector<std::string>& wanted, size_t from) {
        std::vector<std::string> names;
        for (const Entry& entry : transcript().all(Match::any(), from)) {
            // Jobs share the message name PerformSessionJob, so the operation inside is what tells
            // them apart.
            const std::string name = entry.name == "PerformSessionJob" ? entry.text("//operation") : entry.name;
            if (std::ranges::count(wanted, name) != 0) names.push_back(name);
        }
        return names;
    }

    // Settles first, so that a request still on its way is not missed. The names come in the order
    // in which the downloads were prepared.
    std::vector<std::string> filesFetched() {
        container().settle();
        std::vector<std::string> names;
        for (const Entry& job : transcript().all(Match::job("prepareNewDownload"))) {
            names.push_back(job.text("//localFileName"));
        }
        return names;
    }

    /// The percentages that the product's row has shown.
    std::vector<int> percentages(const std::string& context) {
        std::vector<int> shown;
        for (const Entry& update : transcript().all(Match("UpdateUI").with("//object/context", context))) {
            const std::string percent = update.text("//object/progress");
            // Some updates of the row carry no percentage, and std::stoi would throw on the empty
            // text.
            if (!percent.empty()) shown.push_back(std::stoi(percent));
        }
        return shown;
    }
};

TEST_F(DownloadScenario, AClickFetchesEveryFileWithRisingProgress) {
    world().load();
    // Stops the session at the first sign of extraction. By then the downloads are complete and
    // the lists compared below no longer grow.
    Gate& extraction = container().holdPosts("ExtractionProgress");
    const size_t start = mark();
    ui().click("MOSS", "download");
    ASSERT_TRUE(extraction.waitUntilReached());

    // The first createSession is for the product, and the second, after the helper's launch, is
    // for the check of running programs. The four pairs of prepareNewDownload and startDownload
    // that follow belong to the four files listed next.
    EXPECT_THAT(requests({"createSession", "LaunchQuillmereHelper", "checkConflictingProcesses", "prepareNewDownload",
                          "startDownload"},
                         start),
                ElementsAre("createSession", "LaunchQuillmereHelper", "createSession", "checkConflictingProcesses",
                            "prepareNewDownload", "startDownload", "prepareNewDownload", "startDownload",
                            "prepareNewDownload", "startDownload", "prepareNewDownload", "startDownload"));
    EXPECT_THAT(filesFetched(),
                ElementsAre("manifest.xml", "Moss.zip.proxy.xml", "Moss.zip.validation.xml", "Moss.zip"));
    // The product's archive is requested with the path of its validation file, which therefore has
    // to be fetched before it.
    EXPECT_THAT(await(assetRequest("MOSS")).text("//validationFilePath"), testing::EndsWith("Moss.zip.validation.xml"));

    const std::vector<int> shown = percentages("MOSS_1.0");
    EXPECT_GT(shown.size(), 5);
    // Equal neighbours are allowed: 10, 10, 15 passes, while 10, 9 would fail because the bar went
    // back.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_LE(shown.back(), 42);
    EXPECT_FALSE(canQuit());

    extraction.open();
    awaitInstalled("MOSS");
    EXPECT_TRUE(canQuit());
}

TEST_F(DownloadScenario, ARunningProgramIsCheckedAgainUntilItHasQuit) {
    // The password serves as a trace: the count at the end finds it in the check jobs, which must
    // carry the proxy settings.
    world().host.account.setProxyCredentials("sam", "open sesame");
    world().load();
    world().layer.programs.start("MOSS", "Moss Studio");
    ui().click("MOSS", "download");

    const Popup first = awaitPopup();
    EXPECT_EQ(first.style, "ConflictingProcess");
    EXPECT_THAT(first.xml, HasSubstr("Moss Studio"));
    ui().answer(first, "primary");
    const Popup second = awaitPopup();
    EXPECT_EQ(settledCount(Match::job("prepareNewDownload")), 0);

    world().layer.programs.quit("MOSS");
    ui().answer(second, "primary");
    awaitInstalled("MOSS");
    // Three checks: one after the click, one after the first answer, which still finds the program
    // running, and one after the second answer, when it has quit.
    EXPECT_EQ(transcript().count(Match::job("checkConflictingProcesses").containing("open sesame")), 3);
    EXPECT_THAT(await(Match::job("startInstallation")).xml, HasSubstr("conflictingProcessInfo"));
}

TEST_F(DownloadScenario, CancellingTheConflictDialogEndsTheSessionWithoutADownload) {
    world().load();
    world().layer.programs.start("MOSS", "Moss Studio");
    ui().click("MOSS", "download");
    ui().answer(awaitPopup(), "tertiary");

    expectBackAtInstall("MOSS");
    EXPECT_THAT(filesFetched(), testing::IsEmpty());
}

TEST_F(DownloadScenario, ACheckThatCannotStartEndsTheSession) {
    world().load();
    // The condition matches only the session for the check. MOSS's own session opens normally and
    // then has to be ended.
    container().replaceReply(Match("createSession").containing("ConflictingProcessSession"), kLayerFailure);
    ui().click("MOSS", "download");

    expectBackAtInstall("MOSS");
    EXPECT_EQ(transcript().count(Match::job("checkConflictingProcesses")), 0);
}

TEST_F(DownloadScenario, TheAnswerToACheckIsDroppedAfterACancel) {
    world().load();
    // The two gates fix the order: the check's answer is let through after the cancel, but before
    // the closing of the session is confirmed. In that gap it must not start a download.
    Gate& answer = container().holdPosts("ResponseForConflictingProcess");
    Gate& closing = container().holdPosts("CloseSessionResult");
    ui().click("MOSS", "download");
    ASSERT_TRUE(answer.waitUntilReached());
    ui().click("MOSS", "cancel");
    container().settle();

    answer.open();
    EXPECT_THAT(filesFetched(), testing::IsEmpty());
    closing.open();
    expectBackAtInstall("MOSS");
}

/// A sign-out that the container reports without asking first resets everything under the running check.
TEST_F(DownloadScenario, AResetDuringACheckClosesTheCheckSession) {
    world().load();
    Gate& answer = container().holdPosts("ResponseForConflictingProcess");
    ui().click("MOSS", "download");
    ASSERT_TRUE(answer.waitUntilReached());
    // The key is read before the reset and must not be empty, as the closings are matched by it
    // below.
    const std::string checkKey = await(Match::job("checkConflictingProcesses")).text("//SessionKey");
    ASSERT_FALSE(checkKey.empty());

    container().post({"SignedOut"});
    answer.open();
    container().settle();
    // The session may be closed in either way, but just once in all.
    EXPECT_EQ(transcript().count(Match("closeSessionAsync").with("//SessionKey", checkKey)) +
                  transcript().count(Match("closeSessionSync").with("//SessionKey", checkKey)),
              1);
}

TEST_F(DownloadScenario, ACancelWithLateRepliesClosesOnceAndStartsOneOther) {
    // PIER has to be absent so that it can be downloaded and become the third product in the
    // queue.
    world().layer.payloads.remove(kPierProductCode);
    world().load();
    Gate& lateReply = container().holdPosts("DowloadPrepared", 1);
    for (const char* code : {"MOSS", "LOOM", "PIER"}) {
        ui().click(code, "download");
        container().settle();
    }
    ASSERT_EQ(transcript().count(Match::job("prepareNewDownload")), 1);
    const std::string key = await(Match::job("prepareNewDownload")).text("//SessionKey");

    // Stops the session that comes next at its first reply, so that the counts below can show
    // which product has started and which still waits.
    Gate& others = container().holdPosts(Match("DowloadPrepared").where("of another session", [key](const Message& m) {
        return m.text("//SessionKey") != key;
    }));
    Gate& closing = container().holdPosts(Match("CloseSessionResult").containing(key));
    ui().click("MOSS", "cancel");
    ASSERT_TRUE(closing.waitUntilReached());
    lateReply.open();
    // These replies reach a session that is already closing. None of them, nor the second cancel,
    // may send another job, close the session again or report another cancellation.
    for (const char* name : {"DownloadProgress", "ExtractionProgress", "DeploymentLockUpdate", "DownloadError"}) {
        postFromLayer(name, key, "<isComplete>true</isComplete>");
    }
    ui().click("MOSS", "cancel");
    container().settle();
    closing.open();

    EXPECT_EQ(settledCount(Match("closeSessionAsync").containing(key)), 1);
    EXPECT_EQ(transcript().count(Match("PerformSessionJob").containing(key)), 1);
    EXPECT_EQ(transcript().count(zvnEvent("ZELM_APPS_DL_CANCEL")), 1);
    // The cancel frees one place, and LOOM takes it. Had a late reply freed the place a second
    // time, PIER would have started beside LOOM.
    EXPECT_EQ(transcript().count(Match::job("prepareNewDownload").containing("/LOOM/")), 1);
    EXPECT_EQ(transcript().count(Match::job("prepareNewDownload").containing("/PIER/")), 0);

    others.open();
    container().settle();
    EXPECT_TRUE(isInstalled(kLoomProductCode));
    EXPECT_TRUE(isInstalled(kPierProductCode));
    expectBackAtInstall("MOSS");
}

TEST_F(DownloadScenario, SigningOutCancelsTheRunningAndTheWaitingSession) {
    world().load();
    Gate& progress = container().holdPosts("DownloadProgress");
    ui().click("MOSS", "download");
    ASSERT_TRUE(progress.waitUntilReached());
    ui().click("LOOM", "download");
    container().settle();

    const size_t start = mark();
    world().host.account.signOut();
    progress.open();
    // One closing for MOSS, which is running, and one for LOOM, which is waiting. The progress
    // released after the sign-out must not lead to a request for another file.
    EXPECT_EQ(settledCount("closeSessionAsync", start), 2);
    EXPECT_THAT(filesFetched(), ElementsAre("manifest.xml"));
}

TEST_F(DownloadScenario, ARefreshPutOffUntilTheSessionsEndDoesNotCutIntoALaterLoad) {
    world().load();
    Gate& progress = container().holdPosts("DownloadProgress");
    ui().click("MOSS", "download");
    ASSERT_TRUE(progress.waitUntilReached());
    // MOSS's session is still running, so this refresh is put off. The sign-out comes before it
    // can start.
    container().send("zelm.localapps.panel.refresh.updates");
    world().host.account.signOut();
    progress.open();
    container().settle();

    // The next load shows its list and waits for the updates, while an installation comes and goes.
    Gate& updates = container().holdPosts("UpdatesFetchResult");
    const size_t signedIn = mark();
    ui().open();
    world().host.account.signIn();
    container().settle();
    ui().click("MOSS", "download");
    awaitInstalled("MOSS");
    updates.open();
    container().settle();
    // Only the new load may check for updates. If the refresh put off earlier were still pending,
    // the end of MOSS's installation would release it and add a second check.
    EXPECT_EQ(transcript().count(Match::job("checkForUpdates"), signedIn), 1);
    // Both loads have come to the user's contexts, which a refresh of the updates skips.
    EXPECT_EQ(transcript().countLogged("Current state is : PRE_FETCH_USER_CONTEXT"), 2);
}

TEST_F(DownloadScenario, AnAssetWhoseNameLeadsOutOfTheFolderIsNeverTouched) {
    // Without the ending .zip the name ...zip leaves two dots, which stand for the parent folder.
    // A folder named after this asset would therefore lie outside the product's own.
    publishAssets(world().layer.content, "MOSS", {{"...zip", mossPackage().bytes}});
    world().load();
    const std::string neighbour = FileUtils::appendPath(FileUtils::getTempFolderPath(), "neighbour");
    ASSERT_TRUE(FileUtils::writeFile(neighbour, "stays"));

    ui().click("MOSS", "download");
    awaitRow("MOSS", "error");
    ui().click("MOSS", "cancel");
    expectBackAtInstall("MOSS");
    // The name is refused once the manifest is known, before the asset itself is requested.
    EXPECT_THAT(filesFetched(), ElementsAre("manifest.xml"));
    EXPECT_EQ(transcript().count("cleanDirectory"), 0);
    EXPECT_TRUE(FileUtils::exists(neighbour));
}

TEST_F(DownloadScenario, AManifestWithoutAPrimaryAssetIsCorruptMedia) {
    const ContentFolder& content = world().layer.content;
    publishAssets(content, "MOSS", {mossPackage(), {"Extra.zip", mossPackage().bytes}});
    const std::string url = productFileUrl("MOSS", "manifest.xml");
    const std::optional<std::string> manifest = content.fetch(url);
    // FAIL returns from the test, so the value is used below only when there is one.
    if (!manifest) FAIL() << "No manifest at " << url;
    // Turns each true value in the manifest into false, so that neither of the two assets is
    // marked as primary any longer.
    content.publish(url, orvane::Pellworth::StringUtils::replaceAll(*manifest, ">true<", ">false<"));
    world().load();

    ui().click("MOSS", "download");
    EXPECT_EQ(awaitRow("MOSS", "error").text("errType"), "mediaCorrupt");
    // Corrupt media gives up its place in the queue, so LOOM can be installed while MOSS still
    // shows its error.
    ui().click("LOOM", "download");
    awaitRow("LOOM", "installationComplete");
}

TEST_F(DownloadScenario, AProductOfAnUnknownPackageTypeIsListedAndCannotBeInstalled) {
    CatalogueDraft draft;
    draft.product("MOSS").setValueForXQuery(".//languageSet/@packageType", "snapPackage");
    draft.publish(world());
    world().load();

    // The unknown type does no harm to the list or to the product's information; the error comes
    // only with the click on download.
    EXPECT_TRUE(ui().view().shows("MOSS", "install"));
    EXPECT_THAT(container().send("GetProductInfo", "<productInfo><qorCode>MOSS</qorCode></productInfo>"),
                HasSubstr("<status>success</status>"));
    ui().click("MOSS", "download");
    EXPECT_EQ(awaitRow("MOSS", "error").text("errType"), "mediaCorrupt");
    ui().click("MOSS", "cancel");
    expectBackAtInstall("MOSS");
}

/// LOOM 0.9 is installed, and 1.0 replaces it.
class NewVersionScenario : public ProductSessionScenario {
protected:
    void startUpdate() {
        CatalogueDraft().addInstalledOlderLoom(world()).publish(world());
        world().load();

        ui().click("LOOM_1.0", "update");
        // The dialog is confirmed without naming any option, and the older version is then removed
        // along with the update.
        ui().answer(awaitPopup(), "primary");
    }
};

TEST_F(NewVersionScenario, TheOlderVersionIsRemovedAndTheNewOneRepaired) {
    startUpdate();
    awaitInstalled("LOOM_1.0");

    const std::vector<Entry> runs = transcript().all(Match::job("startInstallation"));
    // The second run uninstalls 0.9 and the third repairs the new version, so the repair has to
    // come after the removal.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[1].text("/wqdargs/mode"), "Uninstall");
    EXPECT_THAT(runs[2].xml, HasSubstr("partialRepair"));
    EXPECT_FALSE(isInstalled(CatalogueDraft::kOlderLoomCode));
    EXPECT_TRUE(isInstalled(kLoomProductCode));
}

TEST_F(NewVersionScenario, AFailedRemovalIsTheUpdatesErrorAndCanBeRetried) {
    // The condition on the mode spares the other runs: the installation of 1.0 goes through, and
    // the removal of 0.9 fails once.
    failOnce(Match::job("startInstallation").with("/wqdargs/mode", "Uninstall"), "InstallError", "VPKHelperFailure");
    startUpdate();
    container().settle();
    EXPECT_TRUE(ui().view().shows("LOOM_1.0", "error"));

    // The retry has to finish the removal as well; an update that left 0.9 behind would fail the
    // check below.
    ui().click("LOOM_1.0", "retry");
    awaitInstalled("LOOM_1.0");
    EXPECT_FALSE(isInstalled(CatalogueDraft::kOlderLoomCode));
    EXPECT_TRUE(canQuit());
}

}  // namespace
}  // namespace sandbox
