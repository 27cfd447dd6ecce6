#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Forgets the sign-in and the user's feature flags.
class UserSignoutEventCommand : public BaseCommand {
public:
    UserSignoutEventCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
