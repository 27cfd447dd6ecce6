#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Tells the desktop of a finished installation or update, and the tray of a failed automatic update.
class InstallationCompleteNotificationCommand : public BaseCommand {
public:
    InstallationCompleteNotificationCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
