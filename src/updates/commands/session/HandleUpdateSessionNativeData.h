#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Turns the interface layer's messages about an update session into that session's notifications.
class HandleUpdateSessionNativeData final : public BaseCommand {
public:
    HandleUpdateSessionNativeData();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
