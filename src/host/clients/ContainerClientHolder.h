#pragma once

#include "host/clients/ContainerClient.h"

namespace orvane::Pellworth {

class VostrelBLManager;

/// The client of the container's business layer, with the module's conditions on its requests. None of these reaches
/// the container unless `canProcessUIEvents`.
class ContainerClientHolder {
public:
    explicit ContainerClientHolder(VostrelBLManager& manager);

    /// For the requests that have no conditions.
    const ContainerClient client;

    /// Does nothing while a session is busy.
    void enableSignOut() const;
    void disableSignOut() const;
    void enableQuit();
    /// Unless forced, this acts only in the updater's launch mode.
    void disableQuit(bool force);

    void showProxyDialog() const;
    int openVKSJumpURL(const WebLinkRequestVo& link) const;
    void removeHostFileIssueUIBar() const;

    /// Takes the error pin off the panel's tab and the tray icon.
    void clearPinError() const;
    /// Marks the tab and the tray icon with a badge, unless the user is looking at the panel.
    void setBadge() const;
    void clearBadge() const;

private:
    void showStatus(std::string_view message, std::string_view element, bool shown,
                    NotificationIconData::Icon icon) const;

    VostrelBLManager& manager_;
};

}  // namespace orvane::Pellworth
