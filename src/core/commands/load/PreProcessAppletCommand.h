#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Prepares what the later states rely on: the panel's native sessions, its language, and the configuration that
/// the container and the machine's administrator supply.
class PreProcessAppletCommand : public BaseCommand {
public:
    PreProcessAppletCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
