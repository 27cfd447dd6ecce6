#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Empties the panel before a full reload, after a sign-out and at shut-down.
class ResetAllDataCommand : public BaseCommand {
public:
    ResetAllDataCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
