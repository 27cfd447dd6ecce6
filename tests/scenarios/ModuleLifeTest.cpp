/*
 * Exercises the module from initialize to finalize: the order of its first messages, calls that
 * arrive from other threads or from inside a send, and the ways in which it shuts down. Gates and
 * interceptions stop the module at a chosen message, the test acts in that pause, and the
 * transcript shows what was sent and in what order. A gate must be set before the call that
 * reaches it and opened before the test waits for the module to rest.
 */
#include <json/value.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <span>

#include "tests/support/Scenario.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using ModuleLifeThreadedTest = Scenario;

TEST_F(ModuleLifeThreadedTest, InitializeLocalisesAndRegistersBeforeTheWorkerTakesAMessage) {
    ASSERT_EQ(world().initialize(), 0);
    await("LoadApplet");

    // One for each text of the string table that the first request leaves out.
    constexpr size_t kSingleRequests = 28;
    // Waiting for LoadApplet first makes sure that the messages before it are in the transcript.
    const std::vector<Entry> sent = transcript().all();
    EXPECT_THAT(sent.at(0).document().getNodeListForXQuery("/localize/localizeData/data"), SizeIs(210));
    for (size_t index = 1; index <= kSingleRequests; ++index) {
        EXPECT_THAT(sent.at(index).document().getNodeListForXQuery("/localize/localizeData/data"), SizeIs(1));
    }
    // Index 0 is the request with 210 texts and indices 1 to 28 are the single ones, so the rest
    // begins at index 29.
    const auto rest = sent.begin() + 1 + kSingleRequests;
    EXPECT_EQ(rest[0].name, "RegisterProperties");
    EXPECT_THAT(rest[0].document().getNodeListForXQuery("/propertyBindings/propertyID"), SizeIs(35));
    EXPECT_EQ(rest[1].name, "ZELM.CmdCntr.registerMsg");
    EXPECT_THAT(rest[1].document().getNodeListForXQuery("/msgTypes/msgType"), SizeIs(9));
    EXPECT_EQ(rest[2].name, "GetHiddenPanelListXml");
}

// Runs in a child process of the death test. The exit code carries the result, and _exit ends the
// process without running destructors or exit handlers, so nothing after the stop can change it.
[[noreturn]] void startAndStop(const std::string& root) {
    Sandbox world(root);
    world.root.setMachine("pauseScale", 0);
    const bool clean = world.initialize() == 0 && world.container.finalize() == 0 && world.container.problems().empty();
    world.container.stop();
    _exit(clean ? 0 : 1);
}

/// A hundred processes, in five lots that can run side by side.
using FreshProcessThreadedTest = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(, FreshProcessThreadedTest, testing::Range(0, 5));

TEST_P(FreshProcessThreadedTest, AnImmediateFinalizeAlwaysReturns) {
    const TemporaryFolder root;
    // ASSERT_EXIT starts a new process for each run, so no state of the library carries over. The
    // empty pattern accepts any error output.
    for (int run = 0; run < 20; ++run) ASSERT_EXIT(startAndStop(root.path()), testing::ExitedWithCode(0), "");
}

TEST_F(ModuleLifeThreadedTest, TheLibraryStartsAfreshAfterItWasUnloaded) {
    for (int run = 0; run < 2; ++run) {
        world().initialize();
        await("LoadApplet");
        EXPECT_THAT(container().send("canQuit"), HasSubstr(">1<"));
        container().finalize();
        // Each pass expects exactly one unload, so the restart at the end of the loop must also
        // give an empty transcript; otherwise the second pass would count 2.
        EXPECT_EQ(transcript().count(Match("UnloadApplet").with("/applet/@appletID", "Tarnwick_UI")), 1);
        restart();
    }
}

TEST_F(ModuleLifeThreadedTest, TheModulesFolderIsOnePathToTheCoreWhateverItsName) {
    // A link to the real folder, so that the module finds everything where it always is.
    const TemporaryFolder outside;
    // Written into XML unescaped, this name would close the path element and open a second one,
    // and its &amp; would shrink to a plain ampersand. The slash in the closing tag also splits
    // the path, which is why a parent folder ending in "a<" is created next.
    const std::string folder = outside.path() + "/a</uiAppletPath><uiAppletPath>&amp;b";
    std::filesystem::create_directories(outside.path() + "/a<");
    std::filesystem::create_directory_symlink(world().root.folder(), folder);
    ASSERT_EQ(container().initialize(folder), 0);
    container().finalize();

    const Entry unload =
        transcript().last(Match("UnloadApplet").with("/applet/@appletID", "Tarnwick_UI")).value_or(Entry{});
    // One element with the full path shows that the name was escaped; a split would give two.
    EXPECT_THAT(unload.document().stringValueListForXQuery("//uiAppletPath"), ElementsAre(folder + "/TarnwickUI.dll"));
}

TEST_F(ModuleLifeThreadedTest, AnswersOtherThreadsWhileTheWorkerIsInsideASendAndThenTakesUserActionsFirst) {
    Gate& gate = container().holdSends("LoadApplet");
    world().initialize();
    ASSERT_TRUE(gate.waitUntilReached());

    // These calls are answered while the gate still holds LoadApplet, so none of them may wait for
    // the worker.
    EXPECT_EQ(container().send("canQuit"), "<response><canQuit>1</canQuit></response>");
    EXPECT_EQ(XMLParser::fromString(container().send("GetMenuList")).text("//menuitem/enabled"), "false");
    EXPECT_EQ(container().send("Init", "<data/>"), "Success");
    for (const char* name : {"freezePanel", "unFreezePanel", "QDSetupMessage", "UserAction"}) {
        EXPECT_EQ(container().send(name, "<data/>"), "");
    }
    gate.open();
    container().settle();

    std::vector<std::string> taken;
    for (const LogLine& line : transcript().log()) {
        // The message name is the last word of the log line, taken from behind the last space.
        if (line.classTag == "HostMessageHandler") taken.push_back(line.text.substr(line.text.rfind(' ') + 1));
    }
    ASSERT_GE(taken.size(), 4);
    // UserAction was sent last of the four but is taken before the two panel messages, and
    // QDSetupMessage is not taken at all.
    EXPECT_THAT(std::span(taken).first(4),
                ElementsAre("ProcessCommandLine", "UserAction", "freezePanel", "unFreezePanel"));
    EXPECT_THAT(taken, testing::Not(testing::Contains("QDSetupMessage")));
}

TEST_F(ModuleLifeThreadedTest, SettleWaitsForTheWorkerAfterATestSentTheNameOfTheContainersProbe) {
    world().initialize();
    container().settle();
    // The worker logs these as it logs the probe by which the container sees that it has come to rest.
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of the literal, so the third name reaches the module with its
    // null character and the dot behind it. As a C string it would end at the null and equal the
    // other two.
    for (const std::string_view name : {"PeriodicRefresh"sv, "PeriodicRefresh"sv, "PeriodicRefresh\0."sv}) {
        container().send(std::string(name));
    }
    container().settle();

    Gate& gate = container().holdSends("ChangeNotificationIcon", 1);
    container().send("TabSwitchNotification", "<data><isvisible>1</isvisible></data>");
    ASSERT_TRUE(gate.waitUntilReached());
    auto settled = std::async(std::launch::async, [this] { container().settle(); });
    // The worker is stuck inside a send, so settle must still be waiting after half a second. If
    // it had counted the names sent above as its own probes, it could return too early.
    EXPECT_EQ(settled.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    gate.open();
    settled.get();
    EXPECT_TRUE(transcript().last("ChangeNotificationIcon").value_or(Entry{}).answered);
}

TEST_F(ModuleLifeThreadedTest, AnInterfaceThatComesUpWhileTheModuleStartsGetsItsLabelsInItsFirstInit) {
    // The first LocalizeData is held, which keeps initialize, running on another thread, from
    // finishing while the interface opens.
    Gate& labels = container().holdSends("LocalizeData", 1);
    auto initialized = std::async(std::launch::async, [this] { return world().initialize(); });
    ASSERT_TRUE(labels.waitUntilReached());
    ui().open();
    labels.open();
    ASSERT_EQ(initialized.get(), 0);

    EXPECT_EQ(await("INIT").text("/data/learningandtutorials"), "Learning & Tutorials");
    container().settle();
    EXPECT_EQ(transcript().count("INIT"), 1);
}

TEST_F(ModuleLifeThreadedTest, AnswersACallFromInsideItsOwnSend) {
    container().interceptSends("LoadApplet", [this](const Message& message, const Container::Deliver& deliver) {
        // Both calls are made before LoadApplet is delivered, so they must return while that send
        // is still open. The second also passes text that is not XML.
        EXPECT_EQ(container().send("ShuttingDown"), "Success");
        EXPECT_EQ(container().send("SigningOut", "no document"), "Success");
        return deliver(message);
    });
    world().initialize();
    await("LoadApplet");
}

TEST_F(ModuleLifeThreadedTest, FinalizeWaitsForALoadUntilTheContainerRelaunches) {
    // An empty reply to the download keeps the load from finishing, which is the state that
    // finalize has to wait for.
    container().replaceReply(Match::job("downloadCompleteFile"), "");
    world().initialize();
    world().host.account.signIn();
    container().settle();

    auto finalized = std::async(std::launch::async, [this] { return container().finalize(); });
    // The log line proves that finalize is already waiting when the unloads are counted.
    EXPECT_TRUE(transcript().waitForLog("Waiting for Tarnwick to finish loading, current state - "));
    EXPECT_EQ(transcript().count("UnloadApplet"), 0);

    container().send("Relaunching");
    EXPECT_EQ(finalized.get(), 0);
}

TEST_F(ModuleLifeThreadedTest, TheSessionsAreToldToQuitOnceByShutDownAndAgainByEverySignOut) {
    // Settles before it counts, and the count covers the whole run. It stays at 1 after both
    // shutdown messages, rises to 2 with the sign-out, and finalize adds nothing.
    const auto quitSignals = [this] {
        container().settle();
        return transcript().countLogged("sendNotification: sessionsQuitInitiateSignal");
    };
    world().initialize();
    container().settle();

    container().send("ShuttingDown");
    container().send("appShuttingDownMsgName");
    EXPECT_EQ(quitSignals(), 1);
    container().send("SigningOut", "<xmlData/>");
    EXPECT_EQ(quitSignals(), 2);
    container().finalize();
    EXPECT_EQ(quitSignals(), 2);
}

}  // namespace
}  // namespace sandbox
