#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Asks the interface layer which running programs stand in an installer's way, and the user to close them.
class ConflictingProcessRelatedCommand : public BaseCommand {
public:
    ConflictingProcessRelatedCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
