#include "home/commands/HomePopupAnswer.h"

#include "core/vo/MessageDataVo.h"
#include "host/VostrelBLManager.h"
#include "ui/Notifications.h"
#include "ui/events/UserAction.h"
#include "ui/popups/PendingPopups.h"
#include "ui/popups/PopupRequestVo.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};

/// The index stands for the box's meaning, not for its place in the dialog; readOptionsAnswer knows that.
void addOption(const XMLNodePtr& options, const XMLNodePtr& checkBox) {
    const XMLNodePtr option = options.addChildToNode("option");
    option.add("checked", checkBox.childText("selected") == "true" ? "1" : "0");
    const std::string meaning = checkBox.childText("value");
    if (meaning == "importPreferences") option.add("index", 0);
    if (meaning == "removeOld") option.add("index", 1);
}

UserAction makeClick(const std::string& context, const std::string& button, const XMLNodeListPtr& checkBoxes) {
    UserAction click("userActionAppsPopup", {{"event", "click"},
                                             {"componentID", "4015"},
                                             {"context", context},
                                             {"buttonClicked", button},
                                             {"origin", RequestSource::kHomePanel}});
    const XMLNodePtr options = click.arguments().addChildToNode("optionsArr").addChildToNode("data");
    for (const XMLNodePtr& checkBox : checkBoxes) addOption(options, checkBox);
    return click;
}

/// "HidePopup" names no pop-up, so after a late answer it would close the next one, unanswered.
void hidePopupIfShown(const std::string& context) {
    if (const auto shown = shownPopup(); shown && shown->context == context) moduleManager().sendToUI("HidePopup", {});
}

}  // namespace

void handlePopupResponseFromQMHome(const std::string& answerXml) {
    log.info("Inside handlePopupResponseFromQMHome. Received popup response from QMHome - %s", answerXml);
    const XMLParser answer = XMLParser::fromString(answerXml);
    if (!answer) {
        return log.error("Inside handlePopupResponseFromQMHome. Failed to init xmlParser with xml : %s", answerXml);
    }

    const auto context = answer.stringValueForXQuery("/data/confirmationID");
    if (!context) return log.error("Inside handlePopupResponseFromQMHome. Invalid contextGUID : %s", "");
    if (!answer.nodeExistsXQuery("/data/confirmationType")) {
        log.warn("Inside handlePopupResponseFromQMHome. Invalid confirmationType : %s", "");
    }
    const auto button = answer.stringValueForXQuery("/data/confirmationValue");
    if (!button) return log.error("Inside handlePopupResponseFromQMHome. Invalid confirmationValue : %s", "");

    const UserAction click = makeClick(*context, *button, answer.getNodeListForXQuery("/data/confirmationCheckboxes"));
    hidePopupIfShown(*context);
    sendNotification(kHandleSessionRelatedUIEvents, click.toMessage());
}

}  // namespace orvane::Pellworth
