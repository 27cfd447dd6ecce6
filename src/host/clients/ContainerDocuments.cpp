#include "host/clients/ContainerDocuments.h"

#include <array>

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

// Each in the order of its enum.
constexpr std::array kVisibilityStates{"modal",  "hide_modal", "hide_no_network",      "no_network",
                                       "signin", "generic",    "no_network_retryafter"};
constexpr std::array kAlertIcons{"warn", "panel"};
constexpr std::array kDialogTypes{"float", "modal", "modal_noTitle", "modal_noTitle_float"};
constexpr std::array kDialogIcons{"AppsError", "FontsError", "FilesError", "App"};
constexpr std::array kMessageIcons{"none", "warning"};
constexpr std::array kTrayIcons{"sync", "syncerror", "badge", "syncpaused", "offline", "normal"};
constexpr std::array kNotificationIcons{"info", "warning", "error", "app"};

template <typename Enum, std::size_t Count>
const char* textOf(Enum value, const std::array<const char*, Count>& texts) {
    return texts.at(static_cast<std::size_t>(value));
}

void addActionReceiver(const XMLNodePtr& parent, const ActionReceiverClientInfo& receiver) {
    parent.addChildToNode("ActionReceiverClientInfo")
        .add("id", receiver.id)
        .add("version", receiver.version)
        .add("instanceId", receiver.instanceId);
}

}  // namespace

std::string AlertData::toXml() const {
    const XMLNodePtr root = XMLParser::withRoot("AlertData").getRootNode();
    root.add("showIcon", showIcon)
        .add("iconType", textOf(iconType, kAlertIcons))
        .add("titleText", titleText)
        .add("alertText", alertText)
        .add("isModal", isModal)
        .add("isAutoRetry", isAutoRetry)
        .add("onActionMessage", onActionMessage)
        .add("context", context)
        .add("okText", okText)
        .add("cancelText", cancelText)
        .add("visibilityState", textOf(visibilityState, kVisibilityStates));
    addActionReceiver(root, actionReceiver);
    return root.getXMLStringOfNode();
}

std::string AlertWithList::toXml() const {
    const XMLNodePtr root = XMLParser::withRoot("AlertWithList").getRootNode();
    root.add("type", textOf(type, kDialogTypes))
        .add("title", title)
        .add("heading", heading)
        .add("subHeading", subHeading)
        .add("picture", picture)
        .add("linkText", linkText)
        .add("iconType", textOf(iconType, kDialogIcons))
        .add("onActionMessage", onActionMessage)
        .add("sendViaMainThread", sendViaMainThread)
        .add("context", context);
    addActionReceiver(root, actionReceiver);
    // The container relies on this spelling.
    root.add("okText", okText).add("cancelText", cancelText).add("tertiatyButtonText", tertiaryButtonText);

    const XMLNodePtr list = root.addChildToNode("messages");
    for (const AlertListMessage& message : messages) {
        list.addChildToNode("message")
            .add("heading", message.heading)
            .add("subHeading", message.subHeading)
            .add("linkText", message.linkText)
            .add("iconType", textOf(message.iconType, kMessageIcons))
            .add("context", message.context)
            .add("onActionMessage", message.onActionMessage);
    }
    return root.getXMLStringOfNode();
}

std::string SelfUpdateData::toXml() const {
    const XMLNodePtr root = XMLParser::withRoot("SelfUpdateData").getRootNode();
    const XMLNodePtr list = root.addChildToNode("arguments");
    for (const auto& [key, value] : arguments) list.addChildToNode("argument").add("key", key).add("value", value);
    return root.getXMLStringOfNode();
}

std::string NotificationIconData::toXml() const {
    const XMLNodePtr root = XMLParser::withRoot("NotificationIconData").getRootNode();
    root.add("iconType", textOf(iconType, kTrayIcons)).add("showCount", showCount).add("count", count);
    return root.getXMLStringOfNode();
}

std::string TrayNotificationData::toXml() const {
    const XMLNodePtr root = XMLParser::withRoot("TrayNotificationData").getRootNode();
    root.add("iconType", textOf(iconType, kNotificationIcons))
        .add("title", title)
        .add("message", message)
        .add("notificationID", notificationID)
        .add("activityRequired", activityRequired)
        .add("onActionMessage", onActionMessage)
        .add("context", context)
        .add("contextHasLocalizationInfo", contextHasLocalizationInfo);
    addActionReceiver(root, actionReceiver);
    return root.getXMLStringOfNode();
}

std::optional<ProxyCredentials> ProxyCredentials::fromXml(const std::string& reply) {
    const XMLParser document = XMLParser::fromString(reply);
    if (!document) return std::nullopt;
    return ProxyCredentials{document.text("/proxy-preferences/proxy-user"),
                            document.text("/proxy-preferences/proxy-password")};
}

}  // namespace orvane::Pellworth
