#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Decides whether an installation or uninstallation may start, and hands its new session to the machine that drives
/// it.
class InitializeProductSessionCommand : public BaseCommand {
public:
    InitializeProductSessionCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
