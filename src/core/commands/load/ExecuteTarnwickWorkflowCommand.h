#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Starts a load of the panel: resets the data when that is due, announces the load, and enters the state machine.
class ExecuteTarnwickWorkflowCommand : public BaseCommand {
public:
    ExecuteTarnwickWorkflowCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
