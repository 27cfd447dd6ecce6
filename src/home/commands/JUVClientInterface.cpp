#include "home/commands/JUVClientInterface.h"

#include "core/vo/MessageDataVo.h"
#include "home/HomeBridgeResponse.h"
#include "home/Notifications.h"
#include "home/commands/HomeActions.h"
#include "home/commands/HomePopupAnswer.h"
#include "home/commands/HomeQuit.h"
#include "host/VostrelBLManager.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};

enum class Handler { Action, Response, PopupResponse, Quit };

void sendResponseToQMHome(const std::string& copyXml) {
    log.trace("Received response from Tarnwick - %s", copyXml);
    const XMLParser copy = XMLParser::fromString(copyXml);
    if (!copy) return log.error("Invalid xml");
    const XMLNodePtr response = buildHomeBridgeResponse(copy.getRootNode());
    if (!response) return;

    const std::string responseXml = response.getXMLStringOfNode();
    log.info("Response XML to QMHOME: %s", responseXml);
    moduleManager().postToApplet("JUVClient", kAppletVersion, "status", responseXml);
}

}  // namespace

JUVClientInterface::JUVClientInterface()
    : BaseCommand({{kQMHomeAction, Handler::Action},
                   {kQMHomeResponse, Handler::Response},
                   {kQMHomePopupResponse, Handler::PopupResponse},
                   {kQMHomeQuit, Handler::Quit}}) {}

void JUVClientInterface::execute(const Notification& notification) {
    if (moduleManager().isPanelHidden()) return log.warn("Ignoring input request as panel UI seems to be hidden!");

    switch (getNotificationId<Handler>(notification)) {
        case Handler::Action: return handleActionFromQMHome(notification.body<MessageDataVo>().xmlData);
        case Handler::Response: return sendResponseToQMHome(notification.body<std::string>());
        case Handler::PopupResponse: return handlePopupResponseFromQMHome(notification.body<MessageDataVo>().xmlData);
        case Handler::Quit: return handleQuitFromQMHome();
    }
}

}  // namespace orvane::Pellworth
