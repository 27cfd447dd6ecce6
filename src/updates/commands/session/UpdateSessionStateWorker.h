#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Launches the work of an update session's current state, and carries out a requested cancel.
class UpdateSessionStateWorker final : public BaseCommand {
public:
    UpdateSessionStateWorker();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
