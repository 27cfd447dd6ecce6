#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The download phase of an update session: start, progress, cancel and errors.
class UpdateDownloadCommands final : public BaseCommand {
public:
    UpdateDownloadCommands();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
