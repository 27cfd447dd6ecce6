#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The documents that requests to the container carry.
namespace orvane::Pellworth {

/// The endpoint that is told when the user acts on an alert or a notification.
struct ActionReceiverClientInfo {
    std::string id;
    std::string version;
    std::string instanceId;
};

/// A light alert inside the container's window.
struct AlertData {
    enum class VisibilityState { Modal, HideModal, HideNoNetwork, NoNetwork, SignIn, Generic, NoNetworkRetryAfter };
    enum class Icon { Warn, Panel };

    VisibilityState visibilityState = VisibilityState::NoNetwork;
    bool showIcon = false;
    Icon iconType = Icon::Panel;
    std::string titleText;
    std::string alertText;
    bool isModal = false;
    bool isAutoRetry = false;
    std::string onActionMessage;
    std::string context;
    std::string okText;
    std::string cancelText;
    ActionReceiverClientInfo actionReceiver;

    std::string toXml() const;
};

struct AlertListMessage {
    enum class Icon { None, Warning };

    std::string heading;
    std::string subHeading;
    std::string linkText;
    std::string context;
    std::string onActionMessage;
    Icon iconType = Icon::None;
};

/// A dialog with a list of messages.
struct AlertWithList {
    enum class Type { Float, Modal, ModalNoTitle, ModalNoTitleFloat };
    enum class Icon { AppsError, FontsError, FilesError, App };

    Type type = Type::Modal;
    std::string title;
    std::string heading;
    std::string subHeading;
    std::string picture;
    Icon iconType = Icon::AppsError;
    std::string onActionMessage;
    std::string context;
    bool sendViaMainThread = false;
    std::string okText;
    std::string cancelText;
    std::string tertiaryButtonText;
    std::string linkText;
    ActionReceiverClientInfo actionReceiver;
    std::vector<AlertListMessage> messages;

    std::string toXml() const;
};

struct SelfUpdateData {
    std::map<std::string, std::string> arguments;

    std::string toXml() const;
};

/// The state of the tray icon.
struct NotificationIconData {
    enum class Icon { Sync, SyncError, Badge, SyncPaused, Offline, Normal };

    Icon iconType = Icon::Normal;
    bool showCount = false;
    int count = 0;

    std::string toXml() const;
};

struct TrayNotificationData {
    enum class Icon { Info, Warning, Error, App };

    Icon iconType = Icon::Info;
    std::string message;
    std::string title;
    std::string notificationID;
    bool activityRequired = false;
    std::string onActionMessage;
    std::string context;
    ActionReceiverClientInfo actionReceiver;
    bool contextHasLocalizationInfo = false;

    std::string toXml() const;
};

/// Never to be logged.
struct ProxyCredentials {
    std::string user;
    std::string password;

    /// Nothing when the reply does not parse; a missing element reads as empty.
    static std::optional<ProxyCredentials> fromXml(const std::string& reply);
};

}  // namespace orvane::Pellworth
