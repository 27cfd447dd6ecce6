#include "ui/desktop/DesktopNotification.h"

#include "host/VostrelBLManager.h"

namespace orvane::Pellworth {
namespace {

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
    element.addUnlessEmpty("type", type);
    element.addUnlessEmpty("sub-type", subType);
    if (priority >= 0) element.add("priority", priority);
    element.addUnlessEmpty("state", state);
    element.addUnlessEmpty("notification-id", notificationId);
    element.add("payload", payload);
}

void DesktopNotificationSender::postNotification(const DesktopNotification& notification) {
    const XMLNodePtr message = messageFor(notification);
    const XMLNodePtr info = message.addChildToNode("additional-info");
    info.addUnlessEmpty("request-context", notification.requestContext);
    info.addUnlessEmpty("ack-namespace", notification.ackNamespace);
    sendToService(message);
}

void DesktopNotificationSender::postNotificationState(const DesktopNotification& notification) {
    sendToService(messageFor(notification));
}

}  // namespace orvane::Pellworth
