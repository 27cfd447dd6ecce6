#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Reads the network proxy's credentials from the interface layer's preferences.
class ReadGlobalPrefCommand : public BaseCommand {
public:
    ReadGlobalPrefCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
