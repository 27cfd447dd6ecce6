#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Brings the business layer up: starts the interface layer and registers every remaining command.
class InitializeComponentCommand : public BaseCommand {
public:
    InitializeComponentCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
