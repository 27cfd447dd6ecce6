#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Acts on all sessions at once, and runs the refresh that waited for the last of them to stop.
class SessionRelatedEventCommand : public BaseCommand {
public:
    SessionRelatedEventCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
