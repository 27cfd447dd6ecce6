#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Keeps the user's profile current, and subscribes to the server's notifications at sign-in.
class UserSigninEventCommand : public BaseCommand {
public:
    UserSigninEventCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
