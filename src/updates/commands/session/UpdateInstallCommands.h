#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The installation phase of an update session: the deployment lock, start, progress, cancel and errors.
class UpdateInstallCommands final : public BaseCommand {
public:
    UpdateInstallCommands();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
