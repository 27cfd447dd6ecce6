#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The events of the download-and-media machine: each moves its session to a new state and asks for that state's step.
class ProductSessionStateManager : public BaseCommand {
public:
    ProductSessionStateManager();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
