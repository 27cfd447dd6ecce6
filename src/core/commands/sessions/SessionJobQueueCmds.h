#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Runs the jobs of each queue type one at a time, first come first served.
class SessionJobQueueCmds : public BaseCommand {
public:
    SessionJobQueueCmds();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
