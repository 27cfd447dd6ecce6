#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Starts a refresh that is asked for or due, or puts it off while sessions are busy.
class HandleAutoRefreshSignalCommand : public BaseCommand {
public:
    HandleAutoRefreshSignalCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
