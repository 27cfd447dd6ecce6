/*
 * Checks where user actions from the panel lead. Each action is sent as a message through
 * kHandleSessionRelatedUIEvents, and the fixture records the notification or analytics event that
 * comes out. The listed product has a product session and an update session at once, so the
 * routing has to depend on the product's state and installer and not on which session exists.
 */
#include "core/vo/MessageDataVo.h"
#include "install/Notifications.h"
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/commands/RegisterCommands.h"
#include "ui/events/UserAction.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::Pair;

class UserEvents : public PanelFixture {
protected:
    UserEvents() {
        ui::registerCommands(facade());
        on(kSendAnalytics, [this](const Notification& n) { event = n.body<AnalyticsEventVo>(); });
        // These are the outcomes a click can be seen to have; a notification not listed here would
        // look like no reaction.
        listen(kInitDownloadWorkflow, kInitKTRUpdateSession, kProductCancelClicked, kUpdateSessionCancel,
               kProductRetryButtonClicked, kHandleQDErrorRetry, kHandleRetryClicked, kHandleUpdateErrorRetry);
    }

    void listen(auto... names) {
        (on(names, [this](const Notification& notification) { heard = notification.getName(); }), ...);
    }

    /// The only product, listed, with a session of each kind.
    static ProductPtr listProduct(InstallerType type, InstallState state) {
        // Cleared so that the cases of a table do not pile up products with the same key.
        globalSession().products->clear();
        ProductPtr product = addProduct("KITE", "1.0", type);
        product->installState = state;
        product->createProductMode(ViewModeId::Install);
        globalSession().products->groupProductsIntoSections();

        const auto session = std::make_shared<SingleProductSession>(product, QDWorkflowType::QD_INSTALL_WORKFLOW);
        productSessions().addSession("product", session);
        // The same session is filed twice, under its own key and under the product's, so a lookup
        // by either finds it. The update session below is filed likewise.
        productSessions().addSessionByProductKey(product->key, session);
        const auto update = std::make_shared<SingleUpdateSession>(product);
        updateSessions().addSession("update", update);
        updateSessions().addSessionByProductKey(product->key, update);
        return product;
    }

    /// The notification that the click leads to.
    std::string_view click(const char* mode) {
        // Reset first, so a click that leads nowhere gives an empty name and not the one from the
        // click before.
        heard = {};
        // The context is the listed product's code and version joined by an underscore.
        act({"userActionProperty", {{"event", "click"}, {"componentMode", mode}, {"context", "KITE_1.0"}}});
        return heard;
    }

    static void act(const UserAction& action) { sendNotification(kHandleSessionRelatedUIEvents, action.toMessage()); }

    // Holds only the last name, so a second notification would replace the first.
    std::string_view heard;
    AnalyticsEventVo event;
};

TEST_F(UserEvents, AClickReachesTheMachineOfTheProductsStateAndInstaller) {
    using enum InstallState;
    using enum InstallerType;
    struct Case {
        const char* mode;
        InstallerType type;
        InstallState state;
        std::string_view expected;
    };
    // An empty expectation means the click is ignored, such as a download when an update is
    // waiting. The installer matters too: with an update available, cancel goes to the update
    // session for PLOV but to the product session for QDPackage.
    const Case cases[]{
        {"download", PLOV, NotInstalled, kInitDownloadWorkflow.text},
        {"download", PLOV, UpdateAvailable, ""},
        {"update", PLOV, UpdateAvailable, kInitKTRUpdateSession.text},
        {"update", PLOV, Installed, ""},
        {"cancel", PLOV, NotInstalled, kProductCancelClicked.text},
        {"cancel", PLOV, UpdateAvailable, kUpdateSessionCancel.text},
        {"cancel", QDPackage, UpdateAvailable, kProductCancelClicked.text},
        {"retry", PLOV, NotInstalled, kProductRetryButtonClicked.text},
        {"retry", PLOV, UpdateAvailable, kHandleUpdateErrorRetry.text},
        {"retry", QDPackage, UpdateAvailable, kHandleQDErrorRetry.text},
    };
    for (const Case& each : cases) {
        listProduct(each.type, each.state);
        // The subtraction gives the case's index, which works because the loop variable refers
        // into the array.
        EXPECT_EQ(click(each.mode), each.expected) << "case " << &each - cases;
    }

    // Same installer and state as a case above that gave kHandleUpdateErrorRetry; the requested
    // uninstall takes precedence.
    listProduct(PLOV, UpdateAvailable)->uninstallRequested = true;
    EXPECT_EQ(click("retry"), kHandleRetryClicked.text);
}

TEST_F(UserEvents, InstallAllStartsNothingWithoutTheRights) {
    listProduct(InstallerType::PLOV, InstallState::NotInstalled)->updatesInstalledVersion = true;
    // An empty reply counts as a refusal and so does a reported error. An output without any
    // result is enough to start.
    const std::pair<const char*, bool> cases[]{
        {"", false}, {"<output><result>error</result></output>", false}, {"<output/>", true}};
    for (const auto& [reply, starts] : cases) {
        replies["LaunchQuillmereHelper"] = reply;
        EXPECT_EQ(click("installAll") == kInitDownloadWorkflow.text, starts) << reply;
    }
}

TEST_F(UserEvents, AFilterIsReportedWithItsPredecessorAndABannerCannotHideItsName) {
    globalSession().globalPreferences.loaded = true;
    // The order matters: the first filter follows "All Apps", the second follows the first click's
    // category.
    for (const auto& [category, filter] : {std::pair{"Design", "All Apps , Design"}, {"Media", "Design , Media"}}) {
        act({"categoryListClicked", {{"category", category}}});
        EXPECT_EQ(event.filter, filter);
    }

    const UserAction action("DynamicBannerMessage", {});
    // The nodes are added to the action's own arguments, so this must be finished before the
    // action is sent.
    const XMLNodePtr data = action.arguments()
                                .addChildToNode("bannerMessage")
                                .add("eventName", "sendAnalytics")
                                .addChildToNode("eventData");
    data.add("bannerID", "B1").addChildToNode("eventParams").add("Tarnwick_Banner_ID", "other").add("a", "1").add("b");
    act(action);
    // The banner's own id "B1" wins over the parameter of the same name. The missing URL is
    // reported as empty, while parameter b, which has no value, is dropped.
    EXPECT_THAT(event.params,
                ElementsAre(Pair("Tarnwick_Banner_ID", "B1"), Pair("Tarnwick_Banner_URL", ""), Pair("a", "1")));
}

}  // namespace
}  // namespace orvane::Pellworth
