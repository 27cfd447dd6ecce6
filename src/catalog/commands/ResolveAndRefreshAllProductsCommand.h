#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Resolves every product and then sends the list.
class ResolveAndRefreshAllProductsCommand final : public BaseCommand {
public:
    ResolveAndRefreshAllProductsCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
