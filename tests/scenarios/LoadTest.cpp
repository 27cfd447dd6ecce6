/*
 * Runs the load of the panel from its start to the listed products, and checks the order of its
 * steps, where it stops and how it recovers. The tests first change the simulated surroundings by
 * withdrawing content, replacing replies or holding messages, then load and compare the outcome,
 * often through expectLoaded(). Positions from mark() divide the transcript, so that a count
 * covers just what followed an event. BannerScenario adds a local server to the same fixture,
 * whose numbered offers tell whether a load asked the service or used its cache.
 */
#include <json/value.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>

#include "sandbox/qdtvb/InstalledProducts.h"
#include "sandbox/samples/Samples.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Reports.h"
#include "tests/support/Scenario.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

// The strings have the form that rows() builds, context and mode with a space between. They are
// compared without regard to order.
const std::vector<std::string> kSampleRows{"KITE_1.0 install", "REEF_2.0 update", "LOOM_1.0 install",
                                           "MOSS_1.0 install", "PIER_1.0 update", "SLOE_1.0 notApplicable",
                                           "HAZE_1.0 service"};

const Match kCatalogueDownload = Match::job("downloadCompleteFile").containing(kCatalogueUrl);
const Match kGlobalError = Match("UpdateUI").with("//propertyID", "vostrelErrorGlobal");

class LoadScenario : public Scenario {
protected:
    // Settling comes first, since a row that is still being updated would show a passing mode.
    std::vector<std::string> rows() {
        container().settle();
        std::vector<std::string> shown;
        for (const Row& row : ui().view().rows) shown.push_back(row.context + " " + row.mode);
        return shown;
    }

    std::string productInfo(const std::string& code) {
        return container().send("GetProductInfo", "<productInfo><qorCode>" + code + "</qorCode></productInfo>");
    }

    // The rows alone don't prove that a load has ended. The panel must also answer questions about
    // products, allow the container to quit and let the user sign out again.
    void expectLoaded() {
        EXPECT_THAT(rows(), UnorderedElementsAreArray(kSampleRows));
        EXPECT_THAT(productInfo("REEF"), HasSubstr("<status>success</status>"));
        EXPECT_THAT(container().send("canQuit"), HasSubstr("<canQuit>1</canQuit>"));
        EXPECT_TRUE(world().host.services.signOutEnabled);
    }

    void editCatalogue(const std::string& text, const std::string& replacement) {
        const std::string sample = readSample("catalogue.xml");
        // If the text were not in the sample, the replacement would change nothing and the test
        // would run on the ordinary catalogue unnoticed. A failed ASSERT leaves this helper only,
        // so the calling test goes on after it.
        ASSERT_THAT(sample, HasSubstr(text));
        // Edits start from the sample each time and don't add up. That is why a second edit can
        // look for the original name "Kite" again.
        world().layer.content.publish(kCatalogueUrl, StringUtils::replaceAll(sample, text, replacement));
    }

    // Each user has a folder of their own, named after the user ID; the cached list is the file
    // "_data" in it.
    static std::string cacheFolder(const std::string& user) {
        return FileUtils::appendPath(FileUtils::getLocalAppDataMakerFolder(), "Prevo/com.orvane.zelm.apps/products",
                                     user);
    }
};

TEST_F(LoadScenario, WaitsForASignInAfterTheIcons) {
    world().initialize();
    ui().open();
    container().settle();

    // Each step is searched for from the place of the one before, so the loop fails if they come
    // in another order. Other messages may lie between them.
    size_t at = 0;
    for (const Match& step : {Match("LoadApplet"), Match("startApplet"), Match("getSystemStatistics"),
                              Match("createSession"), Match::job("downloadCompleteFile").containing(kIconsUrl)}) {
        at = await(step, at).index;
    }
    // Up to the sign-in the panel has opened its four sessions and fetched the icons, but has not
    // asked for the catalogue, which needs a user.
    EXPECT_EQ(transcript().count("createSession"), 4);
    EXPECT_EQ(transcript().count(kCatalogueDownload), 0);
    EXPECT_THAT(productInfo("REEF"), HasSubstr("NotInitalized"));

    world().host.account.signIn();
    for (const Match& step : {Match("SignInComplete"), Match("GetUserProfileXml"), Match("RegisterObservers"),
                              Match("any.zelm.app.appsRefreshStarted"), kCatalogueDownload}) {
        at = await(step, at).index;
    }
    expectLoaded();
}

TEST_F(LoadScenario, ASignInRepeatsAFailedIconsDownload) {
    world().layer.content.withdraw(kIconsUrl);
    world().initialize();
    ui().open();
    // The failure has to be on record before the icons are published again; otherwise the first
    // attempt might succeed and nothing would be repeated.
    await("DownloadError");
    container().settle();

    world().layer.content.publish(kIconsUrl, readSample("icons.xml"));
    world().host.account.signIn();
    expectLoaded();
}

TEST_F(LoadScenario, ASessionThatCannotBeCreatedStopsTheLoadUntilTheInterfaceComesAgain) {
    // The error is given once, so the same call succeeds when the interface opens again and the
    // load is taken up anew.
    container().replaceReply("createSession", "<output><result>error</result></output>", 1);
    world().initialize();
    await(Match("PropertyChange").with("//propertyID", "vostrelErrorGlobal"));
    EXPECT_EQ(settledCount(Match::job("downloadCompleteFile")), 0);

    ui().open();
    container().settle();
    world().host.account.signIn();
    expectLoaded();
}

TEST_F(LoadScenario, ListsEachProductAsItStandsOnTheMachine) {
    world().load();
    expectLoaded();

    // REEF and PIER show the two kinds of update. REEF's is a new version, so its row bears 2.0,
    // while PIER's is a patch to the 1.0 that is installed.
    const View view = ui().view();
    EXPECT_THAT(view.find("KITE")->text("productIconPath"), StartsWith("data:image/png;base64,"));
    EXPECT_EQ(view.find("REEF")->text("updateMode"), "FullBuildUpdate");
    EXPECT_EQ(view.find("PIER")->text("updateMode"), "PatchUpdate");
    EXPECT_THAT(view.find("PIER")->text("updatesInfoText"), HasSubstr("Mends a crash when printing."));
    EXPECT_EQ(view.find("SLOE")->text("whyUnavailble"), "SystemRequirementNotMet");
    EXPECT_THAT(container().send("GetInstalledApps"), testing::AllOf(HasSubstr("REEF"), HasSubstr("PIER")));
    EXPECT_THAT(productInfo("NONE"), HasSubstr("NoProductFound"));
}

TEST_F(LoadScenario, ANewVersionThatIsInstalledBesideTheOldOneIsUpToDate) {
    // The record of 2.0 joins the older REEF that the sample machine already has. Without it the
    // row would read "REEF_2.0 update".
    InstalledProducts::record({.id = {"REEF", "2.0"}, .installDir = world().root.folder(), .buildVersion = "2.0.0.1"});
    world().load();
    EXPECT_THAT(rows(), Contains("REEF_2.0 uptodate"));
}

TEST_F(LoadScenario, AScriptThatThrowsOrLoopsLeavesItsProductInstallable) {
    // The trouble is put in front of the script's first statement, so the script gives no verdict
    // on the machine. SLOE, which is otherwise notApplicable, then counts as installable. The
    // endless loop also shows that a script is cut off, as the load would never finish otherwise.
    for (const std::string trouble : {"throw 1;", "for (;;);"}) {
        restart();
        editCatalogue("var memory =", trouble + " var memory =");
        world().load();
        EXPECT_THAT(rows(), Contains("SLOE_1.0 install")) << trouble;
    }
}

TEST_F(LoadScenario, AValueCannotChangeTheQueryForAnUpdateDescription) {
    Json::Value registry;
    // The language setting is made to look like more of the query. Encoded, & becomes %26, = %3D,
    // # %23, the space %20 and ? %3F, so it all stays inside the language parameter. Unencoded it
    // would add a second platform, and the # would end the query.
    registry[R"(HKEY_CURRENT_USER\Software\Orvane\Moxel)"]["QMLangPref"] = "en_US&platform=mac#x y?";
    world().root.setMachine("registry", registry);
    world().load();
    EXPECT_THAT(
        await(Match::job("downloadCompleteFileSync").containing("/update/description")).text("//serverFilePath"),
        testing::EndsWith("?name=REEF&version=2.0&platform=win64&language=en_US%26platform%3Dmac%23x%20y%3F"));
}

TEST_F(LoadScenario, WithoutTheServiceTheListComesFromTheUsersOwnUnchangedCache) {
    const auto loadOffline = [&] {
        restart();
        world().layer.content.withdraw(kCatalogueUrl);
        world().load();
    };
    world().load();
    loadOffline();
    expectLoaded();

    const std::string data = cacheFolder(Account::kUserID) + "/_data";
    const std::optional<std::string> intact = FileUtils::readFile(data);
    if (!intact) FAIL() << "No cache in " << data;
    // Swapping one letter for its capital leaves the length of the file and its structure alone,
    // so the change shows only in the content itself. The load then has to give an error and an
    // empty list rather than the altered cache.
    FileUtils::writeFile(data, StringUtils::replaceAll(*intact, "Draw anything", "Draw anythinG"));
    loadOffline();
    EXPECT_EQ(settledCount(kGlobalError), 1);
    EXPECT_THAT(rows(), IsEmpty());

    FileUtils::writeFile(data, *intact);
    // The copy is intact and lies in the right folder for the user "other", whose ID the changed
    // profile reports. It can be refused only because the list itself belongs to someone else.
    std::filesystem::copy(cacheFolder(Account::kUserID), cacheFolder("other"));
    restart();
    container().interceptSends("GetUserProfileXml", [](const Message& message, const Container::Deliver& deliver) {
        return StringUtils::replaceAll(deliver(message), Account::kUserID, "other");
    });
    world().load();
    EXPECT_EQ(settledCount(kGlobalError), 1);
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(LoadScenario, ACatalogueThatTheContainerHoldsIsNotDownloaded) {
    const Match question = Match("getDataforService").with("//name", "product");
    // The container answers the question for the product data itself, so the load has its
    // catalogue without a download.
    container().replaceReply(question, readSample("catalogue.xml"));
    world().load();
    expectLoaded();
    EXPECT_EQ(transcript().count(kCatalogueDownload), 0);

    restart();
    container().replaceReply(question, readSample("catalogue.xml"));
    world().initialize();
    // In this mode the interface isn't opened at all, and the sign-in alone leads to the loaded
    // products.
    container().send("ProcessCommandLine", "<arguments><mode>zylUpdater</mode></arguments>");
    container().settle();
    world().host.account.signIn();
    EXPECT_EQ(settledCount(kCatalogueDownload), 0);
    EXPECT_THAT(productInfo("REEF"), HasSubstr("<status>success</status>"));

    restart();
    // A container that doesn't know the method answers with this text instead of a catalogue. The
    // load must take it as no answer and download the catalogue once.
    container().replaceReply(question, "MethodNotFoundError");
    world().load();
    expectLoaded();
    EXPECT_EQ(transcript().count(kCatalogueDownload), 1);
}

TEST_F(LoadScenario, ARefreshOfTheUpdatesFetchesNoCatalogue) {
    // The patch for PIER is known only from the tracker. While that is missing the product counts
    // as up to date, and the refresh later turns its row into an update.
    world().layer.content.withdraw(Updater::kTrackerUrl);
    world().load();
    EXPECT_THAT(rows(), Contains("PIER_1.0 uptodate"));

    const size_t loaded = mark();
    world().layer.content.publish(Updater::kTrackerUrl, readSample("tracker.xml"));
    container().send("zelm.localapps.panel.refresh.updates");
    expectLoaded();
    EXPECT_EQ(transcript().count(kCatalogueDownload, loaded), 0);
}

TEST_F(LoadScenario, NeitherARefreshOfTheUpdatesNorARetryOpensThePanelsOwnSessionsAgain) {
    world().load();
    // The count after one finished load is the measure for both parts. Three refreshes make a leak
    // plain: one session too many each time would put the count three above it.
    const size_t panelSessions = world().layer.applet.openSessionCount();
    for (int refresh = 0; refresh < 3; ++refresh) {
        container().send("zelm.localapps.panel.refresh.updates");
        container().settle();
    }
    expectLoaded();
    EXPECT_EQ(world().layer.applet.openSessionCount(), panelSessions);

    // The second of the four fails, and the retry goes through their creation again.
    restart();
    int creations = 0;
    container().replaceReply(
        Match("createSession").where("the second", [&creations](const Message&) { return ++creations == 2; }),
        "<output><result>error</result></output>", 1);
    world().initialize();
    await(Match("PropertyChange").with("//propertyID", "vostrelErrorGlobal"));
    ui().open();
    container().settle();
    world().host.account.signIn();
    expectLoaded();
    EXPECT_EQ(world().layer.applet.openSessionCount(), panelSessions);
}

TEST_F(LoadScenario, AResetClosesOnlyThePanelsOwnSessionsThatAreOpen) {
    // A close with an empty key is one for a session that was not opened.
    const Match unopened = Match("closeSessionSync").with("//SessionKey", "");
    world().load();
    // Without an open session at this point, the zero after the sign-out would prove nothing.
    ASSERT_GT(world().layer.applet.openSessionCount(), 0);
    const size_t signingOut = mark();
    world().host.account.signOut();
    EXPECT_EQ(settledCount(unopened, signingOut), 0);
    EXPECT_EQ(world().layer.applet.openSessionCount(), 0);

    // A second reset finds none open.
    const size_t again = mark();
    container().post({"SignedOut"});
    EXPECT_EQ(settledCount("closeSessionSync", again), 0);
}

TEST_F(LoadScenario, AGlobalErrorStopsWhatTheLoadStillPassesUntilTheNextLoad) {
    // The updater works only with the account control on, and answers after the catalogue has been asked for.
    container().interceptPosts(
        "onGetPreferencesComplete", [](const Message& message, const Container::Deliver& deliver) {
            // The error answer keeps the session key of the original, so that the panel can match
            // it to the session that asked.
            deliver({message.name, "<output><SessionKey>" + message.text("//SessionKey") +
                                       "</SessionKey><result>error</result><errorCode>46</errorCode></output>"});
        });
    world().load();
    EXPECT_EQ(settledCount(kGlobalError), 1);
    // The catalogue had already been asked for when the error came, yet the load must not go on
    // from it to the search for updates.
    EXPECT_EQ(transcript().count(Match::job("checkForUpdates")), 0);

    // The interception is lifted before the interface opens again, so this load gets the real
    // answer and reaches the check for updates exactly once.
    container().heal();
    const size_t retried = mark();
    ui().open();
    expectLoaded();
    EXPECT_EQ(transcript().count(Match::job("checkForUpdates"), retried), 1);
}

/// An error that comes once the list is shown stops no walk: whoever asks for the retry, the user gets the list back.
TEST_F(LoadScenario, ARetryAfterAnErrorOfTheLoadedPanelGivesThePanelBack) {
    world().load();
    // The key is taken from the catalogue download, so errors posted with it look as if they came
    // from the session that the panel uses for its own work.
    const std::string panelKey = await(kCatalogueDownload).text("//SessionKey");
    const auto postFromLayer = [&](const std::string& name, const std::string& errorType) {
        container().post({name, "<output><SessionKey>" + panelKey + "</SessionKey><errorType>" + errorType +
                                    "</errorType></output>"});
    };
    const auto refuseSave = [&] {
        // Cancelling the banner saves a preference. Just this save is refused, and once, so that
        // the saves after the retry succeed.
        container().replaceReply(Match("SetValue").with("//key", "Tarnwick_Pref"), "Failure", 1);
        ui().act("QM2015_1_BannerCancelClicked");
    };
    const auto retryInTheInterface = [&] { ui().act("vostrelErrorGlobalUserAction", {{"isRecoverable", "true"}}); };
    struct Case {
        const char* cause;
        std::function<void()> raise;
        std::function<void()> retry;
    };
    const Case cases[]{
        {"a refused save", refuseSave, retryInTheInterface},
        // The refresh waits for the retry, and runs behind the list as ever.
        {"a refused save, and a refresh of the updates asked for meanwhile", refuseSave,
         [&] {
             container().send("zelm.localapps.panel.refresh.updates");
             container().settle();
             retryInTheInterface();
         }},
        {"a fatal error of the panel's own session", [&] { postFromLayer("GenericFatalError", "mediaCorrupt"); },
         [&] { world().home.perform("retryOnGlobalError"); }},
        // The first is taken for a hint to try again at once.
        {"a download of the panel's own that wants proxy credentials",
         [&] {
             postFromLayer("DownloadError", "ProxyAuthenticationFailure");
             postFromLayer("DownloadError", "ProxyAuthenticationFailure");
         },
         [&] {
             world().host.account.setProxyCredentials("ann", "password-of-the-proxy");
             container().post({.name = "proxyCredentialsUpdated",
                               .xml = world().host.account.proxyPreferences(),
                               .enableLog = false});
         }},
        // Closing the alert has the user interface ask for the retry, which may overtake the alert's own answer.
        {"a lost network", [&] { postFromLayer("DownloadError", "networkDisconnect"); },
         [&] {
             // Holding the first spinner update keeps one part of the panel's work standing while
             // the alert is being closed on another thread. The list has to appear nevertheless.
             Gate& spinner = container().holdSends(Match("UpdateUI").containing("<ShowSpinner/>"), 1);
             const size_t closing = mark();
             // The loop settles before it calls retry, so the alert for the lost network has been
             // shown and there is an entry to dereference.
             const Entry alert = *transcript().last("ShowAlert");
             auto closed =
                 std::async(std::launch::async, [&] { world().host.alerts.press(alert, Alerts::Button::Ok); });
             const bool listed = transcript().waitFor(Match("UpdateUI").containing("<RefreshAll"), closing).has_value();
             // The result is already stored in listed at this point, while the update was still
             // held. The gate has to open before closed.get(), as the press may be waiting for
             // that very update and the test would then hang.
             spinner.open();
             closed.get();
             EXPECT_TRUE(listed);
         }},
    };
    // The cases share one panel without a restart, so each starts from what the one before left
    // behind. The transcript therefore holds earlier global errors, and only the mark makes
    // await() look for the new one.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cause);
        const size_t raised = mark();
        each.raise();
        await(kGlobalError, raised);
        container().settle();
        ASSERT_TRUE(ui().view().globalError);

        each.retry();
        expectLoaded();
        EXPECT_FALSE(ui().view().spinner);
        EXPECT_FALSE(ui().view().globalError);
    }
}

TEST_F(LoadScenario, ARunGoesOnBehindAnErrorOfTheLoadedPanelAndItsRetry) {
    world().load();
    // The setup is held halfway through the installation, so that the error and its retry surely
    // fall into the run of KITE.
    Gate& installing = setup().hold(SetupSupervisor::step("install", 50));
    ui().click("KITE", "download");
    ASSERT_TRUE(installing.waitUntilReached());

    const size_t refused = mark();
    container().replaceReply(Match("SetValue").with("//key", "Tarnwick_Pref"), "Failure", 1);
    ui().act("QM2015_1_BannerCancelClicked");
    await(kGlobalError, refused);
    ui().act("vostrelErrorGlobalUserAction", {{"isRecoverable", "true"}});
    container().settle();
    EXPECT_FALSE(ui().view().spinner);
    // The retry rebuilds the list while the setup is still held. The row must keep its progress
    // and not fall back to "install".
    EXPECT_TRUE(ui().view().shows("KITE", "progress"));

    installing.open();
    await(Match("UpdateUI").with("//object/mode", "installationComplete").containing(">KITE"), refused);
    container().settle();
    EXPECT_THAT(InstalledProducts::versionsOf({"KITE"}), Contains("1.0"));
    // Quitting and signing out are allowed again only if both the retry and the run have given up
    // their hold on them.
    EXPECT_THAT(container().send("canQuit"), HasSubstr("<canQuit>1</canQuit>"));
    EXPECT_TRUE(world().host.services.signOutEnabled);
}

TEST_F(LoadScenario, AShutDownThatBeginsWhileAReloadResetsTheDataIsKept) {
    world().load();
    const size_t reloading = mark();
    // The reload reports that the panel is no longer loading while it resets its data. Sending the
    // shutdown from inside that message places it exactly there, and the limit of one keeps later
    // messages of this kind from sending it again.
    container().interceptSends(
        Match("PropertyChange").containing("<isPanelLoading>false<"),
        [this](const Message& message, const Container::Deliver& deliver) {
            container().send("ShuttingDown");
            return deliver(message);
        },
        1);
    container().send("DoFullRefresh", "Manual");
    container().settle();
    EXPECT_EQ(transcript().count("ShuttingDown", reloading), 1);
    // The reload has to notice the shutdown after its reset and stop before it asks for the
    // catalogue. If the reset wiped out the shutdown, a download would follow.
    EXPECT_EQ(transcript().count(kCatalogueDownload, reloading), 0);

    // The sessions are told to quit once.
    container().send("ShuttingDown");
    container().settle();
    EXPECT_EQ(transcript().countLogged("SESSIONS_QUIT_INITIATE_CMD command received."), 1);
}

TEST_F(LoadScenario, WithoutAnUpdateSessionTheLoadEndsWithoutTheUpdates) {
    // The reply is replaced without a limit, so no session for updates ever comes about in this
    // test. The load has to finish without one, with PIER up to date because its patch isn't
    // known.
    container().replaceReply(Match("createSession").with("//sessionType", "UpdateSession"),
                             "<output><result>error</result></output>");
    world().load();
    EXPECT_THAT(rows(), Contains("PIER_1.0 uptodate"));
    EXPECT_THAT(productInfo("REEF"), HasSubstr("<status>success</status>"));
}

TEST_F(LoadScenario, ANewSignInAndTheDailyRefreshEachBringAFreshList) {
    world().load();
    world().host.account.signOut();
    container().settle();
    EXPECT_THAT(productInfo("REEF"), HasSubstr("NotInitalized"));

    // The name changes while nobody is signed in, so seeing "Second Kite" proves that the new
    // sign-in fetched the list again rather than showing the old one.
    editCatalogue("<displayName>Kite<", "<displayName>Second Kite<");
    ui().open();
    world().host.account.signIn();
    expectLoaded();
    EXPECT_EQ(ui().view().find("KITE")->name, "Second Kite");

    editCatalogue("<displayName>Kite<", "<displayName>Third Kite<");
    container().send("Start24HrWorkflow", "24 Hour");
    expectLoaded();
    EXPECT_EQ(ui().view().find("KITE")->name, "Third Kite");
}

TEST_F(LoadScenario, AProfileUpdateIsAnsweredAtOnceAndTheWorkerFetchesItAndThenReloads) {
    world().load();
    // The menu's refresh has the container fetch a new profile; its "UpdateUserProfile" comes from the test instead.
    container().dropPosts("UpdateUserProfile", 1);
    container().send("ContainerMenuItemClicked", "<menu><context>AppsRefresh</context></menu>");
    container().settle();
    ASSERT_EQ(transcript().count("RefreshUserProfile"), 1);

    const size_t updated = mark();
    Gate& profile = container().holdSends("GetUserProfileXml", 1);
    // The message is sent from a second thread because the profile is held: if the panel fetched
    // it before answering, this call would block.
    auto answer = std::async(std::launch::async, [this] { return container().send("UpdateUserProfile"); });
    ASSERT_TRUE(profile.waitUntilReached());
    EXPECT_EQ(answer.wait_for(kPatience), std::future_status::ready) << "The container's thread waits for the profile";
    // The gate opens before answer.get(), so a panel that did wait for the profile fails the
    // expectation above instead of hanging the test.
    profile.open();
    EXPECT_EQ(answer.get(), "0");

    const Entry started = await("any.zelm.app.appsRefreshStarted", updated);
    // The new profile has to arrive before the reload begins, or the reload would work with the
    // old one.
    EXPECT_LT(await("GetUserProfileXml", updated).index, started.index);
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_TARNWICK_REFRESH_END"), updated), "ZELM_TARNWICK_REFRESH_SOURCE"),
              "Manual");
    container().settle();
    // An updated profile makes the panel fetch its feature flags again, once. A full or daily
    // refresh, in the next test, fetches none.
    EXPECT_EQ(transcript().count("fetchYBNData", updated), 1);
}

TEST_F(LoadScenario, AFullOrDailyRefreshReloadsWithTheFeatureFlagsItHas) {
    world().load();
    for (const auto& [name, source] :
         {std::pair{"DoFullRefresh", "Manual"}, std::pair{"Start24HrWorkflow", "24 Hour"}}) {
        const size_t refreshed = mark();
        // The content of the message is the source that the panel must report at the end of the
        // refresh, so the same string is sent and expected.
        container().send(name, source);
        EXPECT_EQ(eventParam(await(zvnEvent("ZELM_TARNWICK_REFRESH_END"), refreshed), "ZELM_TARNWICK_REFRESH_SOURCE"),
                  source);
        container().settle();
        EXPECT_EQ(transcript().count("fetchYBNData", refreshed), 0) << name;
    }
}

/// The second personalisation service, which numbers its offers.
class BannerScenario : public LoadScenario {
protected:
    BannerScenario() {
        service_.mapHost(world().root);
        service_.trust(world().root);
    }

    /// The banner of a load after a restart, for a user whose profile holds this id.
    std::string offerAfterRestart(const std::string& userId = Account::kUserID) {
        restart();
        // The capture copies userId, because the interception may be called after this function's
        // argument is gone. Replacing the whole element, not the bare ID, leaves other places in
        // the profile alone and lets an empty ID give an empty element.
        container().interceptSends("GetUserProfileXml", [=](const Message& message, const Container::Deliver& deliver) {
            const auto element = [](const std::string& id) { return "<UserID>" + id + "</UserID>"; };
            return StringUtils::replaceAll(deliver(message), element(Account::kUserID), element(userId));
        });
        world().host.account.setFeature(Account::kPersonalisedBanners, true, "2");
        world().initialize();
        world().host.account.signIn();
        container().settle();
        ui().open();
        container().settle();
        // This is the offer in the last banner of the load, not in the first. An empty string
        // means that it had none; value() throws if no banner was sent at all.
        return transcript().last("updateBanner").value().text("//oqtData");
    }

    // The server reads these values while it answers and the test changes them between loads,
    // hence the atomics. They have to be declared before service_, so that they exist before it
    // starts and outlive it.
    std::atomic<int> requests_ = 0;
    std::atomic<const char*> expiry_ = "2999-01-01T10:00:00+02:00";
    /// The service answers here alone.
    std::atomic<const char*> path_ = "/v1/fetchcontent";

private:
    LoopbackServer service_{
        "personalisation.orvane.example", [this](const auto& request, auto& response) {
            // A request for another path or with the wrong token gets no offer and isn't counted,
            // so requests_ stands for offers that were really given.
            if (request.path != path_.load() ||
                request.get_header_value("Authorization") != std::string("Bearer ") + Account::kAccessToken) {
                return;
            }
            response.set_content(
                R"({"offer": )" + std::to_string(++requests_) + R"(, "expirationDTS": ")" + expiry_.load() + "\"}",
                "application/json");
        }};
};

TEST_F(BannerScenario, PersonalisedBannersAreFetchedOverTlsAndKeptUntilTheyExpire) {
    // The first load gets offer 1, which has already expired and isn't kept. The second has to ask
    // again and gets 2. The third still shows 2, where another request would have brought 3.
    expiry_ = "2001-01-01T10:00:00+02:00";
    // A load asks once, so an offer that has expired on arrival is gone from its later banners.
    EXPECT_EQ(offerAfterRestart(), "");
    expiry_ = "2999-01-01T10:00:00+02:00";
    EXPECT_THAT(offerAfterRestart(), HasSubstr("\"offer\": 2"));
    EXPECT_THAT(offerAfterRestart(), HasSubstr("\"offer\": 2"));
}

TEST_F(BannerScenario, AProfileWithoutAnIdSharesOneCacheAndAnIdThatIsNoNameHasNone) {
    // An empty ID still leads to a usable cache, so two loads make one request. The other three
    // can't serve as a folder name, since ".." and "." point to existing folders and "a/b" is a
    // path of two parts; their two loads make two requests.
    for (const auto& [userId, cached] : {std::pair{"", true}, {"..", false}, {".", false}, {"a/b", false}}) {
        const int before = requests_;
        // The first load is there to fill the cache if the ID allows one, so its offer doesn't
        // matter.
        offerAfterRestart(userId);
        // Without a cache, the banners after the first of a load have no offer.
        EXPECT_EQ(offerAfterRestart(userId).empty(), !cached) << '"' << userId << '"';
        EXPECT_EQ(requests_ - before, cached ? 1 : 2) << '"' << userId << '"';
    }
}

TEST_F(BannerScenario, TheServiceIsAskedAtTheAddressToWhichTheConfigurationRedirectsIt) {
    world().host.preferences.setLocalConfig(R"(<Q7Config><redirections><hostRedirections><link>
        <from>https://personalisation.orvane.example/v1/fetchcontent</from>
        <to>https://personalisation.orvane.example/moved/fetchcontent</to>
      </link></hostRedirections></redirections></Q7Config>)");
    // The service now answers at the new address alone. An offer can therefore arrive only if the
    // panel has followed the redirection.
    path_ = "/moved/fetchcontent";
    EXPECT_THAT(offerAfterRestart(), HasSubstr("\"offer\": 1"));
}

}  // namespace
}  // namespace sandbox
