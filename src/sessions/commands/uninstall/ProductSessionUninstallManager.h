#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Drives the uninstallation of a product through the interface layer, from the elevation to the session's end.
class ProductSessionUninstallManager : public BaseCommand {
public:
    ProductSessionUninstallManager();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
