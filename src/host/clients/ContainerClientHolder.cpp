#include "host/clients/ContainerClientHolder.h"

#include <utility>

#include "core/CommandLineProxy.h"
#include "host/VostrelBLManager.h"
#include "sessions/AllSessionsDataProxy.h"
#include "ui/errors/ErrorDocument.h"

namespace orvane::Pellworth {
namespace {

using Icon = NotificationIconData::Icon;

constexpr const char* kProxyCredentialsNeededCode = "124";

}  // namespace

ContainerClientHolder::ContainerClientHolder(VostrelBLManager& manager)
    : client(manager, kBusinessLayerEndpoint), manager_(manager) {}

void ContainerClientHolder::enableSignOut() const {
    if (canProcessUIEvents() && !allSessions().isAnySessionBusy()) client.enableSignOut();
}

void ContainerClientHolder::disableSignOut() const {
    if (canProcessUIEvents()) client.disableSignOut();
}

void ContainerClientHolder::enableQuit() {
    const bool wasEnabled = std::exchange(manager_.quitEnabled, true);
    if (!wasEnabled && canProcessUIEvents()) client.enableQuit();
}

void ContainerClientHolder::disableQuit(bool force) {
    if (!force && commandLine().launchMode() != LaunchMode::ZylUpdater) return;
    const bool wasEnabled = std::exchange(manager_.quitEnabled, false);
    if (wasEnabled && canProcessUIEvents()) client.disableQuit();
}

void ContainerClientHolder::showProxyDialog() const {
    if (!canProcessUIEvents()) return;
    if (commandLine().launchMode() == LaunchMode::JuvProductInstall) {
        manager_.sendPropertyChange("vostrelErrorGlobal",
                                    buildErrorCodeDocument(kProxyCredentialsNeededCode, kProxyCredentialsNeededCode));
    }
    client.showProxyDialog();
}

int ContainerClientHolder::openVKSJumpURL(const WebLinkRequestVo& link) const {
    return canProcessUIEvents() ? client.openVKSJumpURL(link) : ContainerClient::kPageNotOpened;
}

void ContainerClientHolder::removeHostFileIssueUIBar() const {
    if (canProcessUIEvents()) client.removeHostFileIssueUIBar();
}

void ContainerClientHolder::clearPinError() const {
    showStatus("SetPinStatus", "showError", false, Icon::Normal);
}

void ContainerClientHolder::setBadge() const {
    if (!manager_.panelVisible) showStatus("SetBadgeStatus", "showBadge", true, Icon::Badge);
}

void ContainerClientHolder::clearBadge() const {
    showStatus("SetBadgeStatus", "showBadge", false, Icon::Normal);
}

void ContainerClientHolder::showStatus(std::string_view message, std::string_view element, bool shown,
                                       Icon icon) const {
    manager_.sendToUI(message, XMLParser::withRoot("data").getRootNode().add(element, shown ? "TRUE" : "FALSE"));
    if (canProcessUIEvents()) client.changeNotificationIcon({.iconType = icon});
}

}  // namespace orvane::Pellworth
