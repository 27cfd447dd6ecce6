#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// At the end of a load, sets going whatever is installed or updated without the user's asking.
class AutoUpdateCommand final : public BaseCommand {
public:
    AutoUpdateCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
