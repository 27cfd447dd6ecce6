#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Shows the errors of the download-and-media and uninstall machines, and carries out the user's retry or cancel.
class HandleProductErrorCommand : public BaseCommand {
public:
    HandleProductErrorCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
