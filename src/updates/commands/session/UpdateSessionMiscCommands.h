#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Gets an update session its rights and closes it; also starts or cancels the updates of all products at once.
class UpdateSessionMiscCommands final : public BaseCommand {
public:
    UpdateSessionMiscCommands();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
