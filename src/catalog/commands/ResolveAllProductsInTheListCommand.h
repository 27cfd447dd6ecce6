#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Works out the language, install state and dependencies of every product.
class ResolveAllProductsInTheListCommand final : public BaseCommand {
public:
    ResolveAllProductsInTheListCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
