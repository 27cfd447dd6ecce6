#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Turns each queued host message into the notifications of the subsystem that owns the event.
class BLDataHandlerCommand : public BaseCommand {
public:
    BLDataHandlerCommand();

    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
