#include "host/clients/ContainerClient.h"

#include "core/vo/WebLinkRequestVo.h"
#include "host/ProcessMessageManager.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr std::string_view kNoArguments = "<container/>";

std::string jumpUrlData(const WebLinkRequestVo& link) {
    return XMLParser::withRoot("JumpUrlData")
        .getRootNode()
        .add("clientId", link.clientId)
        .add("redirectURI", link.redirectURI)
        .add("scope", link.scope)
        .add("responseType", link.responseType)
        .add("proxyUserName", link.proxyUserName)
        .add("proxyPassword", link.proxyPassword)
        .add("errorHandlingEnabled", link.errorHandlingEnabled)
        .getXMLStringOfNode();
}

}  // namespace

std::string ContainerClient::sendRequest(std::string_view message, std::string_view body, RequestFlags flags) const {
    return manager_.sendMessage({.targetType = info_.targetType,
                                 .targetID = info_.targetID,
                                 .targetVersion = kAppletVersion,
                                 .message = std::string(message),
                                 .xmlData = std::string(body),
                                 .isAsync = flags.isAsync,
                                 .mainThread = flags.mainThread});
}

bool ContainerClient::showFileOpenDialog() const {
    return sendRequest("ShowFileOpenDialog", kNoArguments, {.isAsync = true, .mainThread = true}) == "true";
}

bool ContainerClient::showProxyDialog() const {
    return post("ShowProxyDialog", kNoArguments);
}

bool ContainerClient::showReLaunchDialog() const {
    return post("ShowReLaunchDialog", kNoArguments);
}

bool ContainerClient::removeHostFileIssueUIBar() const {
    return post("RemoveHostFileIssueUIBar", kNoArguments);
}

bool ContainerClient::changeNotificationIcon(const NotificationIconData& icon) const {
    return post("ChangeNotificationIcon", icon.toXml());
}

bool ContainerClient::showAlert(AlertData alert) const {
    alert.actionReceiver = thisModule();
    return sendRequest("ShowAlert", alert.toXml()) == "true";
}

bool ContainerClient::showAlertWithList(AlertWithList alert) const {
    alert.actionReceiver = thisModule();
    return post("ShowAlertWithList", alert.toXml());
}

bool ContainerClient::enableSignOut() const {
    return post("EnableSignOut", kNoArguments);
}

bool ContainerClient::disableSignOut() const {
    return post("DisableSignOut", kNoArguments);
}

bool ContainerClient::enableQuit() const {
    return post("EnableQuit", kNoArguments);
}

bool ContainerClient::disableQuit() const {
    return post("DisableQuit", kNoArguments);
}

bool ContainerClient::doSelfUpdate(const SelfUpdateData& data) const {
    return sendRequest("DoSelfUpdate", data.toXml()) == "true";
}

int ContainerClient::openVKSJumpURL(const WebLinkRequestVo& link) const {
    // A container that is silent, or does not know the request, has opened nothing.
    const std::string reply = sendRequest("OpenVKSJumpURL", jumpUrlData(link));
    return reply.empty() || reply == "MethodNotFoundError" ? kPageNotOpened : StringUtils::stringToInt(reply);
}

void ContainerClient::launchVKSJumpURL(std::string_view address) const {
    sendRequest("LaunchVKSJumpURL", address);
}

std::string ContainerClient::getUserProfileXml() const {
    return sendRequest("GetUserProfileXml", "");
}

std::optional<ProxyCredentials> ContainerClient::getProxyCredentials() const {
    return ProxyCredentials::fromXml(sendRequest("GetProxyCredentials", kNoArguments));
}

bool ContainerClient::post(std::string_view message, std::string_view body) const {
    return sendRequest(message, body, {.isAsync = true}) == "true";
}

ActionReceiverClientInfo ContainerClient::thisModule() const {
    return {manager_.appletID, manager_.appletVersion, manager_.appletInstanceID};
}

}  // namespace orvane::Pellworth
