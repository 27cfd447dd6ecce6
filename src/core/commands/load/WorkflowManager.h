#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Does the work of the current start-up state, mostly by sending the notification of the command that owns it.
class WorkflowManager : public BaseCommand {
public:
    WorkflowManager();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
