#pragma once

#include <string>

namespace orvane::Pellworth {

class XMLNodePtr;

/// One notification of the operating system about the panel's products.
struct DesktopNotification {
    std::string type = "APPS_NOTIFICATIONS";
    std::string subType;
    /// "NEW", "COMPLETE", "EXPIRED", or empty for one that has no life cycle.
    std::string state;
    std::string notificationId = "TARNWICK";
    /// Not written while negative.
    int priority = -1;
    /// A document, which travels as text.
    std::string payload;
    std::string requestContext;
    std::string ackNamespace;

    /// Appends the "notification" element.
    void writeXml(const XMLNodePtr& message) const;
};

/// Posts to the container's desktop-notification service. While the panel is hidden, notifications are dropped.
namespace DesktopNotificationSender {

void postNotification(const DesktopNotification& notification);
/// The short form, for a change of state.
void postNotificationState(const DesktopNotification& notification);

}  // namespace DesktopNotificationSender

}  // namespace orvane::Pellworth
