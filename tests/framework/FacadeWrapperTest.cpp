#include "framework/FacadeWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/DeferredNotification.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;

struct Session : std::enable_shared_from_this<Session> {
    std::string name = "session";
};

constexpr NotificationName<std::string> kSay{"SAY"};
constexpr OptionalBodyName<std::string> kMaybeSay{"MAYBE_SAY"};
constexpr NotificationName<int> kMisread{"MISREAD"};
constexpr NotificationName<Session> kClose{"CLOSE"};

struct World {
    std::vector<std::string> said;
    std::shared_ptr<Session> session = std::make_shared<Session>();
};

class Speaker final : public BaseCommand {
    enum class Handler { Say, MaybeSay, Close };

public:
    explicit Speaker(World& world)
        : BaseCommand({{kSay, Handler::Say},
                       {kMisread, Handler::Say},
                       {kMaybeSay, Handler::MaybeSay},
                       {kClose, Handler::Close}}),
          world_(world) {}

    void execute(const Notification& notification) override {
        switch (getNotificationId<Handler>(notification)) {
            case Handler::Say: return world_.said.push_back(notification.body<std::string>());
            case Handler::MaybeSay:
                return sendNotification(kSay, notification.optionalBody<std::string>() ? "yes" : "no");
            case Handler::Close:
                world_.session.reset();
                return world_.said.push_back(notification.body<Session>().name);
        }
    }

private:
    World& world_;
};

struct Facade : testing::Test {
    Facade() { FacadeWrapper::getInstance().registerCommand<Speaker>(world); }
    ~Facade() override { FacadeWrapper::getInstance().clear(); }

    World world;
};

TEST_F(Facade, DeliversAtOnceAndSurvivesAMisreadBody) {
    sendNotification(kMaybeSay);
    sendNotification(kMisread, 1);
    sendNotification(NotificationName<>{"NOBODY_LISTENS"});
    sendNotification(kMaybeSay, "body");
    EXPECT_THAT(world.said, ElementsAre("no", "yes"));
}

TEST_F(Facade, ASharedBodyOutlivesItsRemovalUntilTheCommandReturns) {
    sendNotification(kClose, *world.session);
    EXPECT_THAT(world.said, ElementsAre("session"));
}

TEST_F(Facade, ADeferredNotificationDiesWithItsSubject) {
    const DeferredNotification close(kClose, *world.session);
    const auto say = DeferredNotification::withValue(kSay, "value", world.session);
    EXPECT_TRUE(close.isAbout(world.session));
    EXPECT_EQ(close, DeferredNotification(kClose, world.session));
    EXPECT_NE(close, DeferredNotification(kClose, std::make_shared<Session>()));

    EXPECT_TRUE(say.send());
    EXPECT_TRUE(close.send());
    EXPECT_TRUE(say.expired());
    EXPECT_FALSE(say.send());
    EXPECT_FALSE(close.send());
    EXPECT_TRUE(DeferredNotification(kMaybeSay).send());
    EXPECT_THAT(world.said, ElementsAre("value", "session", "no"));
}

}  // namespace
}  // namespace orvane::Pellworth
