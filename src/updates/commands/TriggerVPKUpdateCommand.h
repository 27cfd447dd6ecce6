#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Hands control to the container's self-update, together with a launch-time request that still waits.
class TriggerVPKUpdateCommand final : public BaseCommand {
public:
    TriggerVPKUpdateCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
