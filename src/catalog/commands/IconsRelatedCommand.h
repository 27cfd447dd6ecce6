#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Has the icons document downloaded unless the cached one is current, and reads it into the global data's icons.
class IconsRelatedCommand : public BaseCommand {
public:
    IconsRelatedCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
