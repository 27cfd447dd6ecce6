#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Turns what the user does in the panel, or in the home panel on its behalf, into the notifications of the workflows.
class ProductSessionUIEventsHandler : public BaseCommand {
public:
    ProductSessionUIEventsHandler();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
