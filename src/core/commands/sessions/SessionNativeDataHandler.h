#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Routes a message of the interface layer to the update sessions or to the product sessions.
class SessionNativeDataHandler : public BaseCommand {
public:
    SessionNativeDataHandler();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
