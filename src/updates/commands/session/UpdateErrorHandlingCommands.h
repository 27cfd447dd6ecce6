#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Handles the general failure of an update session, and the user's answers to its errors and conflicts.
class UpdateErrorHandlingCommands final : public BaseCommand {
public:
    UpdateErrorHandlingCommands();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
