#include <map>

#include "tests/core/CoreTest.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;

constexpr NotificationName<std::string> kWork{"work"};

class SessionJobQueueTest : public CoreTest {
protected:
    SessionJobQueueTest() {
        on(kWork, [this](const Notification& work) {
            started.push_back(work.body<std::string>());
            if (started.back().starts_with("instant")) complete();
        });
    }

    SessionQueueJob job(const std::string& name, QueueType type = QueueType::Operation) {
        auto& subject = subjects[name];
        if (!subject) subject = std::make_shared<std::string>(name);
        return {type, {kWork, subject}};
    }

    void add(std::initializer_list<const char*> names) {
        for (const char* name : names) sendNotification(kAddJobInSessionQueue, job(name));
    }
    void remove(const std::string& name) { sendNotification(kRemoveJobFromSessionQueue, job(name)); }
    static void complete() { sendNotification(kSessionQueueJobComplete, QueueType::Operation); }

    std::map<std::string, std::shared_ptr<std::string>> subjects;
    std::vector<std::string> started;
};

TEST_F(SessionJobQueueTest, JobsOfOneTypeTakeTurnsWhileOtherTypesRunBeside) {
    add({"a", "instant", "b", "c"});
    sendNotification(kAddJobInSessionQueue, job("popup", QueueType::Popup));
    EXPECT_THAT(started, ElementsAre("a", "popup"));

    complete();
    EXPECT_THAT(started, ElementsAre("a", "popup", "instant", "b"));
}

TEST_F(SessionJobQueueTest, SurplusCompletionsGiveNoCredit) {
    add({"a"});
    complete();
    complete();
    complete();

    add({"b", "c"});
    EXPECT_THAT(started, ElementsAre("a", "b"));
}

TEST_F(SessionJobQueueTest, ARemovalReleasesTheQueueOnlyForTheRunningJob) {
    add({"a", "b", "c", "b", "d"});
    remove("b");
    remove("stranger");
    EXPECT_THAT(started, ElementsAre("a"));

    remove("a");
    remove("a");
    EXPECT_THAT(started, ElementsAre("a", "c"));

    complete();
    EXPECT_THAT(started, ElementsAre("a", "c", "d"));
}

TEST_F(SessionJobQueueTest, AJobWhoseSubjectHasGoneDoesNotBlockTheQueue) {
    add({"a", "b", "c"});
    subjects.erase("b");
    complete();
    EXPECT_THAT(started, ElementsAre("a", "c"));
}

TEST_F(SessionJobQueueTest, TheResetFreesAQueueWithARunningJob) {
    add({"a", "b"});
    sendNotification(kResetAllData);
    add({"c"});
    complete();
    EXPECT_THAT(started, ElementsAre("a", "c"));
}

TEST_F(SessionJobQueueTest, TheHeaderBarFollowsOneProductAtATime) {
    const std::vector products{makeProduct("A"), makeProduct("B"), makeProduct("C"), makeProduct("D")};
    for (const auto& product : products) {
        product->queuedForHeaderBar = true;
        sendNotification(kAddJobInSessionQueue, SessionQueueJob::forHeaderBar(*product));
    }
    const std::string& followed = globalSession().sessionData.headerBarProductKey;

    sendNotification(kRemoveFromHeaderBarQueue, *products[1]);
    EXPECT_EQ(followed, "A_1.0");

    sendNotification(kRemoveFromHeaderBarQueue, *products[0]);
    sendNotification(kRemoveFromHeaderBarQueue, *products[0]);
    EXPECT_EQ(followed, "C_1.0");
}

}  // namespace
}  // namespace orvane::Pellworth
