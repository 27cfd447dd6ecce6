#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The first command: registers the proxies, and the commands that work without the business layer.
class ApplicationStartupCommand : public BaseCommand {
public:
    ApplicationStartupCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
