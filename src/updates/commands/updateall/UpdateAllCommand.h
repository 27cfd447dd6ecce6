#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Updates many products in one run: chooses them, asks the user once, checks for conflicts and starts their sessions.
class UpdateAllCommand final : public BaseCommand {
public:
    UpdateAllCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
