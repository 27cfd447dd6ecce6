#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/commands/AvailableUpdatesCommands.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;

class AvailableUpdates : public PanelFixture {
protected:
    AvailableUpdates() {
        facade().registerCommand<SendAvailableUpdatesNotificationCommand>();
        pier->installState = InstallState::UpdateAvailable;
        pier->createProductMode(ViewModeId::Update);
    }

    /// The state of each announcement of an update in this pass.
    static std::vector<std::string> pass() {
        const size_t before = sent("zelm.notifications").size();
        sendNotification(kSendAvailableUpdates);
        std::vector<std::string> posts;
        for (size_t at = before; at < sent("zelm.notifications").size(); ++at) {
            const XMLParser post = XMLParser::fromString(sent("zelm.notifications")[at]);
            if (post.text("//sub-type") != "UPDATES_AVAILABLE_NOTIFICATIONS") continue;
            posts.push_back(post.text("//state"));
        }
        return posts;
    }

    /// The only product, installed, with an update.
    const ProductPtr pier = addProduct("PIER", "1.0");
};

TEST_F(AvailableUpdates, AnAnnouncedUpdateStaysAnnouncedWhileItIsBeingInstalledWhateverItsEnd) {
    EXPECT_THAT(pass(), ElementsAre("NEW"));

    pier->isBusy = true;
    EXPECT_THAT(pass(), ElementsAre());
    // The update failed or was cancelled: it is still on offer, and was announced already.
    pier->isBusy = false;
    EXPECT_THAT(pass(), ElementsAre());

    pier->installState = InstallState::Installed;
    EXPECT_THAT(pass(), ElementsAre("EXPIRED"));
}

TEST_F(AvailableUpdates, AnUpdateThatIsBusyWhenFirstSeenWaitsForItsAnnouncement) {
    pier->isBusy = true;
    EXPECT_THAT(pass(), ElementsAre());
    pier->isBusy = false;
    EXPECT_THAT(pass(), ElementsAre("NEW"));
}

}  // namespace
}  // namespace orvane::Pellworth
