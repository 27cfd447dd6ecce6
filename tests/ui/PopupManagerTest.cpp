/*
 * Checks how a popup request is shown, stored and answered. A request sent with kShowPopupDialog
 * waits in the session's pending popups under its context until a user action names that context
 * and a button, whose notification then goes out. The tests play the container by scripting its
 * replies and reading the messages sent to it. They judge the outcome by the notifications heard
 * and by what is still pending.
 */
#include "core/vo/MessageDataVo.h"
#include "host/ErrorDialog.h"
#include "install/Notifications.h"
#include "install/prompts/InformationPopups.h"
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/commands/RegisterCommands.h"
#include "ui/events/UserAction.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/PopupXml.h"
#include "updates/Notifications.h"
#include "updates/UpdateAllRequest.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class PopupManagerTest : public PanelFixture {
protected:
    PopupManagerTest() {
        // The tests work mainly by sending notifications, so the commands must be on the facade
        // before a test body runs.
        ui::registerCommands(facade());
        replies["OpenVKSJumpURL"] = "0";
    }

    /// Has the name noted in `heard` when it is sent.
    template <typename Body>
    NotificationName<Body> noted(NotificationName<Body> name) {
        // The name is handed back unchanged, so a listener can be added inside the expression that
        // builds a button. A later button that uses the same name without this call is heard as
        // well.
        on(name, [this](const Notification& notification) { heard.emplace_back(notification.getName()); });
        return name;
    }

    // Keyed by popup context. This is the live session map, so each call sees what the commands
    // have added or removed since.
    static auto& pending() { return globalSession().sessionData.pendingPopups; }

    // The context picks the waiting popup, so it has to be the key under which the popup is stored
    // in pending().
    static void answer(const std::string& context, const char* button) {
        const UserAction click("userActionAppsPopup", {{"context", context}, {"buttonClicked", button}});
        sendNotification(kHandleSessionRelatedUIEvents, click.toMessage());
    }

    // Names in the order of sending; the flush test depends on that order.
    std::vector<std::string> heard;
};

TEST_F(PopupManagerTest, TheDocumentHoldsEveryPartInOrder) {
    const auto product = addProduct("KITE", "1.0");
    product->source = RequestSource::kHomePanel;
    // The ampersand in the title has to come out escaped in the document below.
    const auto popup = makePrompt(*product, PopupType::FullAppUpdateConfirmationWithAdvancedOptions, "A & B");
    popup->context = "C";
    popup->bodyTexts = {"one"};
    popup->primaryButton = {"Go", PopupButtonKind::Update};
    popup->secondaryButton = {"Stop"};
    // The first option sets its three flags by position and has an id, which becomes value="1".
    // The second keeps the defaults: all its flags come out as off and, having no id, it gets no
    // value attribute.
    popup->options = {{true, true, false, "Remove", PopupOptionId::RemoveOlderVersions}, {.label = "Other"}};
    popup->hyperlinks = {{.text = "More", .target = "https://unwritten.example"}};

    // Only the start is compared, so the content of the command element stays open. A button
    // without a kind has no value attribute, and the unset tertiary button is still written as an
    // empty element.
    EXPECT_THAT(buildPopupXml(*popup).getXMLStringOfNode(),
                testing::StartsWith(
                    R"(<data><popupContext>C</popupContext><isModal>true</isModal><showIcon>false</showIcon>)"
                    R"(<style>FullAppUpdateConfirmationWithAdvancedOptions</style><title type="text">A &amp; B</title>)"
                    R"(<bodyTextArr><bodyText index="0">one</bodyText></bodyTextArr>)"
                    R"(<primaryButton type="text" value="1">Go</primaryButton>)"
                    R"(<secondaryButton type="text">Stop</secondaryButton><tertiaryButton type="text"/><optionsArr>)"
                    R"(<option index="0" checked="1" show="true" isEditable="false" value="1">Remove</option>)"
                    R"(<option index="1" checked="0" show="false" isEditable="false">Other</option></optionsArr>)"
                    R"(<hyperlinks><hyperlink type="text" targetType="URL">More</hyperlink></hyperlinks>)"
                    R"(<qorCode>KITE</qorCode><version>1.0</version><command)"));
}

TEST_F(PopupManagerTest, AnAnswerNamesItsCheckBoxesByPositionOrForTheHomePanelByMeaning) {
    using enum PopupOptionId;
    PopupRequestVo popup;
    // One check box, so position 0 is the only valid index for an ordinary popup.
    popup.options = {{.value = RemoveOlderVersions}};

    struct Case {
        const char* origin;
        const char* options;
        std::vector<PopupOptionAnswer> ticks;
    };
    // Index and tick may be attributes or child elements. The third case yields nothing: one
    // option lacks a tick, one lacks an index, and index 1 lies past the single check box. For
    // QMHome the same index 1 is read as the option's id, the value="1" of RemoveOlderVersions,
    // and so finds it.
    const Case cases[]{
        {"", R"(<option index="0" checked="0"/>)", {{RemoveOlderVersions, "0"}}},
        {"", "<option><index>0</index><checked>1</checked></option>", {{RemoveOlderVersions, "1"}}},
        {"", R"(<option index="0"/><option checked="1"/><option index="1" checked="1"/>)", {}},
        {"QMHome", "<option><checked>0</checked><index>1</index></option>", {{RemoveOlderVersions, "0"}}},
    };
    for (const Case& each : cases) {
        const UserAction action("userActionAppsPopup", {{"origin", each.origin}});
        // The options are wrapped in a data element because a case may hold several siblings,
        // which would not parse as a document without one root.
        action.arguments()
            .addChildToNode("optionsArr")
            .addCopyOf(XMLParser::fromString("<data>" + std::string(each.options) + "</data>").getRootNode());
        EXPECT_EQ(readOptionsAnswer(popup, action), each.ticks) << each.options;
    }
}

TEST_F(PopupManagerTest, AQuestionAboutAHiddenProductAnswersItself) {
    const auto product = addProduct("HUSH", "1.0");
    product->definition->customEntries["isVisibleProduct"] = {"false"};
    const auto session = std::make_shared<SingleProductSession>(product, QDWorkflowType::QD_INSTALL_WORKFLOW);
    for (const PopupType type : {PopupType::FullAppUpdateConfirmation, PopupType::ConflictingProcess}) {
        const auto popup = makePrompt(type, "title");
        // The session is the popup's only link to the hidden product, as makePrompt is given no
        // product here.
        popup->session = session;
        popup->primaryButton.notification = {noted(kAppUpdateConfirmed), session};
        sendNotification(kShowPopupDialog, *popup);
    }
    // The confirmation sent its primary notification at once and was not kept. The process
    // conflict stays pending although the product is hidden, so being hidden does not settle every
    // type of popup.
    EXPECT_THAT(heard, SizeIs(1));
    ASSERT_THAT(pending(), SizeIs(1));
    EXPECT_EQ(pending().begin()->second->type, PopupType::ConflictingProcess);
}

TEST_F(PopupManagerTest, AFlushSaysNoToEveryPopupButTheHomePanels) {
    const auto run = std::make_shared<UpdateAllRequest>();
    const auto show = [](DeferredNotification cancel, const char* origin) {
        const auto popup = makePrompt(PopupType::ConflictingProcess, "title");
        // The refusal sits on the tertiary button and is marked by its Cancel kind; the flush has
        // to find it there.
        popup->tertiaryButton = {.value = PopupButtonKind::Cancel, .notification = std::move(cancel)};
        popup->origin = origin;
        sendNotification(kShowPopupDialog, *popup);
    };
    show({noted(kHandleUpdateAllCurrentVersionsCanceled), run}, "");
    show({noted(kHandleConflictingProcessesCanceled), run}, "");
    // This name already has a listener from the line above. If the flush answered this popup too,
    // a third entry would appear in `heard`.
    show({kHandleConflictingProcessesCanceled, run}, "QMHome");

    sendNotification(kFlushPopupQueue);
    // The conflict is refused first although it was shown second, so the expected order is the
    // reverse of the showing order.
    EXPECT_THAT(heard,
                ElementsAre(kHandleConflictingProcessesCanceled.text, kHandleUpdateAllCurrentVersionsCanceled.text));
    EXPECT_THAT(pending(), SizeIs(1));
    // Three popups were shown, but the container was asked only once to switch the tab and once to
    // show it.
    EXPECT_THAT(sent("switchTabAndLaunchMavikIfNotRunning"), SizeIs(1));
    EXPECT_THAT(sent("ShowTabSilently"), SizeIs(1));
}

TEST_F(PopupManagerTest, TheAutoUpdateInformationHasALinkAndIsSkippedOnceSeen) {
    showAutoUpdateInfoDialog(DeferredNotification(noted(kQuitButtonYes)));
    showAutoUpdateInfoDialog(DeferredNotification(kQuitButtonYes));
    // Both dialogs are pending, but only one is the current job of the popup queue. The click has
    // to go to that one.
    const auto shown = std::ranges::find_if(pending(), [](const auto& entry) {
        return globalSession().sessionData.jobQueues[QueueType::Popup].currentJob == entry.second->job();
    });
    // Copied, since the map entry that owns the key is gone once the popup is answered.
    const std::string context = shown->first;

    // A link click opens the support page but does not count as an answer: nothing is heard and
    // the popup can still take the click below.
    answer(context, "link");
    EXPECT_THAT(sent("OpenVKSJumpURL"),
                ElementsAre(HasSubstr("<redirectURI>https://www.orvane.example/support/auto-update<")));
    EXPECT_THAT(heard, IsEmpty());

    // Set before the answer, so that the dialog still waiting its turn finds the information
    // already seen. It is then skipped and its notification sent without a click, which makes two
    // heard from one answer.
    globalSession().prodPreferences.autoUpdateDialogShown = true;
    answer(context, "secondary");
    EXPECT_THAT(heard, SizeIs(2));
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(PopupManagerTest, TheContainersAnswerToAnErrorFormReachesItsPopup) {
    const auto popup = std::make_shared<PopupRequestVo>();
    // An engaged error, even with default content, makes this an error form, which reaches the
    // container as ShowAlertWithList.
    popup->error.emplace();
    popup->secondaryButton = {.text = "Cancel", .notification = DeferredNotification(noted(kQuitButtonYes))};
    sendNotification(kShowPopupDialog, *popup);

    // The context is read from the message the container received, as the test never set one
    // itself.
    onErrorDialogCancel(XMLParser::fromString(sent("ShowAlertWithList").at(0)).text("/*/context"));
    const std::string click = sent("PropertyChange").back();
    EXPECT_THAT(click, HasSubstr("<componentID>4005</componentID>"));
    // The cancel only produced a PropertyChange message. Wrapping it and sending it back as a UI
    // event closes the circle, and the secondary button's notification follows.
    sendNotification(kHandleSessionRelatedUIEvents,
                     MessageDataVo{.xmlData = "<propertyChange><data>" + click + "</data></propertyChange>"});
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_THAT(pending(), IsEmpty());
}

}  // namespace
}  // namespace orvane::Pellworth
