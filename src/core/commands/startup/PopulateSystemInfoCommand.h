#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Asks the interface layer for its summary of the machine.
class PopulateSystemInfoCommand : public BaseCommand {
public:
    PopulateSystemInfoCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
