#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Has the interface layer unpack a downloaded asset, and reports when that is done.
class ProductExtractionRelatedCommand : public BaseCommand {
public:
    ProductExtractionRelatedCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
