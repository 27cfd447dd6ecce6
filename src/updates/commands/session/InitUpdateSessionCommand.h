#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Starts the update of one product: an update session, or a product session when the set-up process does the work.
class InitUpdateSessionCommand final : public BaseCommand {
public:
    InitUpdateSessionCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
