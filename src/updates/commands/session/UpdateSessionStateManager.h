#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Moves an update session from state to state, and files and releases its jobs in the queues.
class UpdateSessionStateManager final : public BaseCommand {
public:
    UpdateSessionStateManager();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
