#pragma once

#include <string>

/// The events that the container wants handled before its call returns.
namespace orvane::Pellworth {

struct HostMessage;

// The user interface and the container's window.
std::string onInit(const std::string& xmlData);
/// The payload is the identifier of the instance that closed.
std::string onUIQuit(const HostMessage& message);
std::string onShowView(const std::string& xmlData);
std::string onSwitchViewMode(const std::string& xmlData);
std::string onTrayNotificationClicked(const std::string& xmlData);

// The user.
std::string onUpdateUserProfile(const std::string& xmlData);
/// Blocks until the sessions have quit.
std::string onSigningOut(const HostMessage& message);

// The container's life.
std::string onShuttingDown(const std::string& xmlData);
std::string onRelaunching(const std::string& xmlData);

}  // namespace orvane::Pellworth
