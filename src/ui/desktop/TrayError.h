#pragma once

#include <string>

namespace orvane::Pellworth {

/// Tells the user in the tray that unattended work has failed, unless the system's notifications are switched off.
/// A click on the message brings the panel up.
void showErrorInTray(const std::string& message);

}  // namespace orvane::Pellworth
