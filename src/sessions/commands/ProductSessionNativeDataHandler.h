#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Turns the interface layer's messages for product sessions into the notifications of their types.
class ProductSessionNativeDataHandler : public BaseCommand {
public:
    ProductSessionNativeDataHandler();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
