/*
 * Checks when three messages that the module pushes, named in allInOrder, reach the interface:
 * they are held until an instance has finished its Init and InitComplete handshake, and held again
 * after the last one quits. A test provokes them through the container, then reads their names
 * back from the transcript. The transcript keeps growing during a test, so a later expectation
 * also counts what was delivered earlier.
 */
#include "tests/support/Scenario.h"

namespace sandbox {
namespace {

using orvane::Pellworth::XMLNodeListPtr;
using testing::ElementsAre;
using testing::IsEmpty;

class UILinkThreadedTest : public Scenario {
protected:
    void SetUp() override {
        world().initialize();
        container().settle();
    }

    /// Makes the module send "toggleAppsFilter", "SetBadgeStatus" and "SetPinStatus".
    void provokeUpdates() {
        container().send("zelm.onOSTrayClicked",
                         "<NotificationData><type>APPS_NOTIFICATIONS</type>"
                         "<subType>UPDATES_AVAILABLE_NOTIFICATIONS</subType></NotificationData>");
        container().send("ShowView", "<view><isvisible>1</isvisible></view>");
        container().settle();
    }

    // Settles first, so that work still under way is recorded before the transcript is read. Order
    // and repeats are kept, so a message sent twice makes the comparison with allInOrder fail.
    std::vector<std::string> deliveredUpdates() {
        container().settle();
        std::vector<std::string> names;
        for (const Entry& entry : transcript().all()) {
            if (entry.name == "toggleAppsFilter" || entry.name == "SetBadgeStatus" || entry.name == "SetPinStatus") {
                names.push_back(entry.name);
            }
        }
        return names;
    }

    static auto allInOrder() { return ElementsAre("toggleAppsFilter", "SetBadgeStatus", "SetPinStatus"); }
};

TEST_F(UILinkThreadedTest, UpdatesWaitUntilAnInstanceIsReadyAndArriveOnceInOrder) {
    provokeUpdates();
    // An InitComplete with no Init before it makes no instance ready, so the updates stay held.
    container().send("InitComplete");
    EXPECT_THAT(deliveredUpdates(), IsEmpty());

    container().send("Init", "<data><uiInstanceID>1</uiInstanceID></data>");
    EXPECT_THAT(deliveredUpdates(), IsEmpty());

    container().send("InitComplete");
    // The repeat must release nothing more: a second release would give six names instead of
    // three.
    container().send("InitComplete");
    EXPECT_THAT(deliveredUpdates(), allInOrder());
    EXPECT_EQ(await("SetBadgeStatus").xml, "<xmldata><data><showBadge>FALSE</showBadge></data></xmldata>");
}

TEST_F(UILinkThreadedTest, TheInterfaceMayReportReadyFromInsideItsInitialisation) {
    provokeUpdates();
    // The ready report is sent before INIT itself is delivered, so the updates must come out while
    // Init is still being handled. The same three names after Init returns show that finishing it
    // does not send them again.
    container().interceptSends("INIT", [this](const Message& message, const Container::Deliver& deliver) {
        container().send("InitComplete");
        EXPECT_THAT(deliveredUpdates(), allInOrder());
        return deliver(message);
    });
    EXPECT_EQ(container().send("Init", "<data/>"), "Success");
    EXPECT_THAT(deliveredUpdates(), allInOrder());
}

TEST_F(UILinkThreadedTest, UpdatesWaitAgainOnceTheLastInstanceHasQuit) {
    // Opening and closing before anything is provoked leaves the transcript without updates, so
    // the names found after the second opening can only come from the queue.
    ui().open();
    container().settle();
    ui().close();
    provokeUpdates();
    EXPECT_THAT(deliveredUpdates(), IsEmpty());

    ui().open();
    EXPECT_THAT(deliveredUpdates(), allInOrder());
}

TEST_F(UILinkThreadedTest, AHiddenPanelNeitherSendsNorKeepsUpdates) {
    world().host.services.panelHidden = true;
    provokeUpdates();
    EXPECT_EQ(container().send("GetMenuList"), "");
    EXPECT_EQ(transcript().count("ChangeNotificationIcon"), 0);

    world().host.services.panelHidden = false;
    // An interface that opens after the panel is visible again still gets nothing, which shows the
    // updates were dropped and not queued.
    ui().open();
    EXPECT_THAT(deliveredUpdates(), IsEmpty());
}

TEST_F(UILinkThreadedTest, WithoutAnInterfaceOfItsOwnTheUpdaterSendsToTheContainerAndForbidsQuitting) {
    // No interface is opened in this mode, yet delivery happens without the handshake, with the
    // container as target.
    container().send("ProcessCommandLine", "<args><mode>zylUpdater</mode></args>");
    provokeUpdates();

    EXPECT_THAT(deliveredUpdates(), allInOrder());
    EXPECT_EQ(await("SetPinStatus").targetType, "Container");
    EXPECT_FALSE(world().host.services.quitEnabled);
    EXPECT_EQ(container().send("canQuit"), "<response><canQuit>0</canQuit></response>");
}

TEST_F(UILinkThreadedTest, TheInitialisationDocumentHoldsTheFeaturesAndATextForEveryLabel) {
    EXPECT_EQ(container().send("Init", "no document"), "<error/>");
    container().send("UserContextData", "<feature-response/>");
    container().settle();
    ui().open();

    const XMLNodeListPtr elements = await("INIT").document().getNodeListForXQuery("/data/*");
    // Stops the test on a wrong count, before front() is called on the list.
    ASSERT_EQ(elements.size(), 1 + 203 + 2);
    EXPECT_EQ(elements.front().name(), "feature-response");
    for (const XMLNodePtr& element : elements) {
        // These two elements are exempt from the rule that a label has text.
        if (element.name() == "feature-response" || element.name() == "UIPreferences") continue;
        EXPECT_NE(element.text(), "") << element.name();
    }
    EXPECT_EQ(await("INIT").text("/data/learningandtutorials"), "Learning & Tutorials");
    // The placeholder and the trailing space belong to the expected text.
    EXPECT_EQ(await("INIT").text("/data/statusbarinstalling"), "Installing {0} ");
}

}  // namespace
}  // namespace sandbox
