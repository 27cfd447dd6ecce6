#include <map>

#include "catalog/Notifications.h"
#include "core/CommandLineProxy.h"
#include "tests/core/CoreTest.h"
#include "ui/Notifications.h"
#include "ui/commands/RegisterCommands.h"

namespace orvane::Pellworth {
namespace {

using enum GlobalState;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// Stands in for the workflow manager, so that each state's work is a line of a script.
class StateManagerTest : public CoreTest {
protected:
    StateManagerTest() {
        ui::registerCommands(facade);
        globalData().isSignedIn = true;
        on(kExecuteWorkflowManager, [this](const Notification&) {
            worked.push_back(static_cast<int>(state));
            if (const auto work = script.extract(state)) work.mapped()();
            if (state == DOWNLOAD_QD_UPDATE_DESCRIPTIONS) {
                state = SHOW_ALL_PRODUCTS_INFO_STATE;
                sendNotification(kExecuteWorkflow);
            }
        });
    }

    /// Sends the event that the walk waits for, until it waits for none.
    void answerUntilDone() {
        const std::map<GlobalState, NotificationName<>> answers{
            {PRE_FETCH_ICONS_STATE, kIconsPrefetched},
            {FETCHING_ALL_PRODUCTS_INFORMATION_STATE, kProductsInfoParsed},
            {FETCH_ALL_UPDATES_INFORMATION_STATE, kAvailableUpdatesFetched},
            {PRE_FETCH_USER_CONTEXT, kUserContextPrefetched},
        };
        for (int i = 0; i < 10 && answers.contains(state); ++i) sendNotification(answers.at(state));
    }

    void load() {
        sendNotification(kExecuteWorkflow);
        answerUntilDone();
    }

    static void setMode(const std::string& mode) {
        commandLine().parseArguments("<a><mode>" + mode + "</mode></a>", true);
    }

    GlobalState& state = globalSession().globalState;
    std::map<GlobalState, std::function<void()>> script;
    std::vector<int> worked;
};

TEST_F(StateManagerTest, EachLaunchModeHasItsWalk) {
    const std::map<std::string, std::vector<int>> walks{
        {"", {0, 3, 4, 5, 6, 11, 7, 8, 15, 16, 21, 19, 20, 12, 25, 28, 29, 30, 31, 32}},
        {"zylUpdater", {0, 3, 4, 5, 6, 11, 7, 15, 16, 21, 25, 28, 29, 30, 31, 32}},
        {"juvProductInstall", {0, 3, 4, 5, 7, 7, 8, 15, 16, 21, 25, 31, 32}},
    };
    for (const auto& [mode, walk] : walks) {
        SCOPED_TRACE(mode);
        sendNotification(kResetAllData);
        globalSession().resetWorkflowState();
        worked.clear();
        setMode(mode);

        // The product installation waits for a second start, and a loaded panel ignores one.
        load();
        load();
        EXPECT_THAT(worked, ElementsAreArray(walk));
        EXPECT_TRUE(globalSession().isLoaded());
    }
}

TEST_F(StateManagerTest, AnUpdatesRefreshSkipsTheCatalogueAndAnswersItsRequesterOnce) {
    constexpr NotificationName<> kAnswer{"answer"};
    record(kAnswer, kInitialViewShow);

    globalSession().startUpdatesRefresh({.tag = DeferredNotification(kAnswer)});
    answerUntilDone();

    EXPECT_THAT(worked, ElementsAre(0, 3, 5, 6, 11, 7, 8, 15, 16, 19, 20, 25, 29, 30, 31, 32));
    EXPECT_THAT(sent, ElementsAre("answer"));
    EXPECT_TRUE(globalSession().isLoaded());
    EXPECT_FALSE(globalSession().isRefreshingUpdates());
}

TEST_F(StateManagerTest, TheRequesterOfARefreshMayBeginTheNext) {
    constexpr NotificationName<> kAnswer{"answer"};
    on(kAnswer, [](const Notification&) { globalSession().startUpdatesRefresh({}); });
    globalData().hasIconsPrefetched = true;

    globalSession().startUpdatesRefresh({.tag = DeferredNotification(kAnswer)});
    sendNotification(kAvailableUpdatesFetched);

    EXPECT_EQ(state, FETCH_ALL_UPDATES_INFORMATION_STATE);
    EXPECT_TRUE(globalSession().isRefreshingUpdates());
}

TEST_F(StateManagerTest, ACatalogueThatComesAtOnceIsNotWaitedFor) {
    script[FETCH_ALL_PRODUCTS_INFORMATION_STATE] = [] { sendNotification(kProductsInfoParsed); };
    sendNotification(kIconsPrefetched);
    EXPECT_EQ(state, FETCH_ALL_UPDATES_INFORMATION_STATE);
}

TEST_F(StateManagerTest, AnErrorEndsARefreshWithoutTurningItIntoAFullLoad) {
    for (const GlobalState failing : {PREPROCESS_APPLET_STATE, READ_GLOBAL_PREF_STATE, READ_UPDATES_PREF_STATE}) {
        SCOPED_TRACE(stateName(failing));
        script[failing] = [] { sendNotification(kGlobalErrorHandler); };

        globalSession().startUpdatesRefresh({});
        answerUntilDone();
        globalData().isFetchingIcons = false;

        EXPECT_EQ(worked.back(), static_cast<int>(failing));
        EXPECT_TRUE(globalSession().isLoaded());
    }
}

TEST_F(StateManagerTest, AnErrorStopsALoadInItsStateUntilTheRetry) {
    script[READ_GLOBAL_PREF_STATE] = [] { sendNotification(kGlobalErrorHandler); };
    load();
    EXPECT_EQ(state, READ_GLOBAL_PREF_STATE);

    sendNotification(kGlobalErrorRetryHandler);
    answerUntilDone();
    EXPECT_TRUE(globalSession().isLoaded());
}

/// The last states do not stop at an error, and the load stops at its end, whose work the error has switched off.
TEST_F(StateManagerTest, TheRetryOfAnErrorPastTheListShowsItAgainAndEndsTheLoad) {
    record(kRefreshProductsArrayList);
    script[ADD_CHANNELS_IN_UPDATER_PREFS] = [] { sendNotification(kGlobalErrorHandler); };
    load();
    EXPECT_EQ(state, PROCESS_DOWNLOAD_REQUESTS_STATE);
    sent.clear();
    worked.clear();

    sendNotification(kGlobalErrorRetryHandler);
    EXPECT_THAT(sent, ElementsAre("REFRESH_PRODUCTS_ARRAY_LIST_COMMAND"));
    EXPECT_THAT(worked, ElementsAre(static_cast<int>(PROCESS_DOWNLOAD_REQUESTS_STATE)));
    EXPECT_TRUE(globalSession().workflowManagerEnabled);
    EXPECT_TRUE(globalSession().isLoaded());
}

TEST_F(StateManagerTest, FailedPeriodicRefreshesBackOffUntilALoadCompletes) {
    GlobalDataProxy& data = globalData();
    data.setRefreshTrigger(RefreshTrigger::Periodic);
    for (const int interval : {1800, 3600, 86400, 1800}) {
        data.advanceRefreshInterval();
        EXPECT_EQ(data.refreshIntervalSeconds, interval);
    }

    load();
    EXPECT_EQ(data.refreshTrigger, RefreshTrigger::None);
    EXPECT_EQ(data.refreshTriggerName, "");
    EXPECT_EQ(data.refreshIntervalSeconds, 86400);
    data.advanceRefreshInterval();
    EXPECT_EQ(data.refreshIntervalSeconds, 1800);
}

}  // namespace
}  // namespace orvane::Pellworth
