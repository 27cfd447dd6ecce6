#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Sends the product list and the banner to the user interface.
class RefreshProductsArrayListCommand final : public BaseCommand {
public:
    RefreshProductsArrayListCommand();
    void execute(const Notification& notification) override;

private:
    enum class Handler { List, Banner };
};

}  // namespace orvane::Pellworth
