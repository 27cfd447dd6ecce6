#include "ui/desktop/DesktopNotification.h"

#include "host/VostrelBLManager.h"

namespace orvane::Pellworth {
namespace {

void addUnlessEmpty(const XMLNodePtr& parent, std::string_view name, const std::string& text) {
    if (!text.empty()) parent.add(name, text);
}

XMLNodePtr messageFor(const DesktopNotification& notification) {
    XMLNodePtr message = XMLNodePtr::createNodeWithNameAndValue("NEMessage");
    notification.writeXml(message.addAttributeToNode("action", "PostNotification"));
    return message;
}

void sendToService(const XMLNodePtr& message) {
    if (moduleManager().isPanelHidden()) return;
    moduleManager().postToApplet("RMKClient_CoreExt", kAppletVersion, "zelm.notifications",
                                 message.getXMLStringOfNode());
}

}  // namespace

void DesktopNotification::writeXml(const XMLNodePtr& message) const {
    const XMLNodePtr element = message.addChildToNode("notification");
    addUnlessEmpty(element, "type", type);
    addUnlessEmpty(element, "sub-type", subType);
    if (priority >= 0) element.add("priority", priority);
    addUnlessEmpty(element, "state", state);
    addUnlessEmpty(element, "notification-id", notificationId);
    element.add("payload", payload);
}

void DesktopNotificationSender::postNotification(const DesktopNotification& notification) {
    const XMLNodePtr message = messageFor(notification);
    const XMLNodePtr info = message.addChildToNode("additional-info");
    addUnlessEmpty(info, "request-context", notification.requestContext);
    addUnlessEmpty(info, "ack-namespace", notification.ackNamespace);
    sendToService(message);
}

void DesktopNotificationSender::postNotificationState(const DesktopNotification& notification) {
    sendToService(messageFor(notification));
}

}  // namespace orvane::Pellworth
