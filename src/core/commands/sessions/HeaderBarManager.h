#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Decides which product the header bar follows: the one whose header-bar job runs.
class HeaderBarManager : public BaseCommand {
public:
    HeaderBarManager();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
