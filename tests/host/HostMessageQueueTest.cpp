#include "host/HostMessageQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "util/BusinessLock.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;

class HostMessageQueueThreadedTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(queue.start(note("start-up"), [this](const HostMessage& message) {
            if (message.message == "throw") throw std::runtime_error("on purpose");
            handled.push_back(message.message + message.xmlData);
            if (message.message == "last") finished.set();
        }));
    }

    HostMessageQueue::Work note(const char* name) {
        return [this, name] { handled.emplace_back(name); };
    }

    void finish() {
        queue.push({.message = "last"});
        queue.open();
        finished.wait();
        queue.stop();
    }

    std::vector<std::string> handled;
    Event finished;
    HostMessageQueue queue;
};

TEST_F(HostMessageQueueThreadedTest, PostedWorkComesFirstAndUserActionsOvertakeEveryWaitingMessage) {
    queue.push({.message = "first"});
    queue.push({.message = "UserAction", .xmlData = "1"});
    queue.push({.message = "throw"});
    queue.push({.message = "useraction"});
    queue.post(note("work 1"));
    queue.post(note("work 2"));
    queue.push({.message = "UserAction", .xmlData = "2"});
    EXPECT_THAT(handled, ElementsAre("start-up"));

    finish();
    EXPECT_THAT(handled, ElementsAre("start-up", "work 1", "work 2", "UserAction2", "UserAction1", "first",
                                     "useraction", "last"));
}

TEST_F(HostMessageQueueThreadedTest, AStopUnderTheBusinessLockRunsPostedWorkAndDropsEverythingElse) {
    const BusinessLock::Hold locked;
    queue.push({.message = "waiting"});
    queue.post(note("work"));
    queue.stop();

    queue.push({.message = "late"});
    queue.post(note("late work"));
    queue.open();
    EXPECT_THAT(handled, ElementsAre("start-up", "work"));
}

TEST_F(HostMessageQueueThreadedTest, LosesNoMessageFromManyThreads) {
    queue.open();
    constexpr int kSenders = 4;
    std::vector<std::jthread> senders;
    senders.reserve(kSenders);
    for (int sender = 0; sender < kSenders; ++sender) {
        senders.emplace_back([this] {
            for (int count = 0; count < 500; ++count) queue.push({.message = "message"});
        });
    }
    senders.clear();

    finish();
    EXPECT_EQ(std::ranges::count(handled, "message"), 2000);
}

}  // namespace
}  // namespace orvane::Pellworth
