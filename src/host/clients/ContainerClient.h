#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/HostMessage.h"
#include "host/clients/ContainerDocuments.h"

namespace orvane::Pellworth {

class ProcessMessageManager;
struct WebLinkRequestVo;

/// The address of one of the container's endpoints.
struct ContainerClientInfo {
    const char* targetType;
    const char* targetID;
};

inline constexpr ContainerClientInfo kBusinessLayerEndpoint{TargetType::kContainer, "Q7Container_BL"};
inline constexpr ContainerClientInfo kUINativeEndpoint{TargetType::kApplet, "Q7Container_UINative"};

struct RequestFlags {
    bool isAsync = false;
    bool mainThread = false;
};

/// Sends requests to one endpoint of the container. A `bool` result says that the container answered "true".
class ContainerClient {
public:
    ContainerClient(const ProcessMessageManager& manager, ContainerClientInfo info) : manager_(manager), info_(info) {}

    std::string sendRequest(std::string_view message, std::string_view body, RequestFlags flags = {}) const;

    bool showFileOpenDialog() const;
    bool showProxyDialog() const;
    bool showReLaunchDialog() const;
    bool removeHostFileIssueUIBar() const;
    bool changeNotificationIcon(const NotificationIconData& icon) const;
    /// The user's answer to an alert comes back to this module.
    bool showAlert(AlertData alert) const;
    bool showAlertWithList(AlertWithList alert) const;

    bool enableSignOut() const;
    bool disableSignOut() const;
    bool enableQuit() const;
    bool disableQuit() const;
    bool doSelfUpdate(const SelfUpdateData& data) const;

    static constexpr int kPageOpened = 0;
    static constexpr int kPageNotOpened = 1;
    /// Opens the page with the user signed in. Returns `kPageOpened` or an error number.
    int openVKSJumpURL(const WebLinkRequestVo& link) const;
    void launchVKSJumpURL(std::string_view address) const;

    /// Empty when the container has no profile. Never to be logged.
    std::string getUserProfileXml() const;
    std::optional<ProxyCredentials> getProxyCredentials() const;

private:
    bool post(std::string_view message, std::string_view body) const;
    ActionReceiverClientInfo thisModule() const;

    const ProcessMessageManager& manager_;
    ContainerClientInfo info_;
};

}  // namespace orvane::Pellworth
