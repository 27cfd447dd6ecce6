#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Takes a command line from the container. The first one starts the panel; any may carry requests for products.
class RelaunchWorkflowHandler : public BaseCommand {
public:
    RelaunchWorkflowHandler();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
