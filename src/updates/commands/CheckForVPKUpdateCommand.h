#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Has the interface layer find out whether the application manager itself must be updated.
class CheckForVPKUpdateCommand final : public BaseCommand {
public:
    CheckForVPKUpdateCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
