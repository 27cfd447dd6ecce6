#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The steps of an installation that the interface layer performs from downloaded media.
class ProductInstallationRelatedCommand : public BaseCommand {
public:
    ProductInstallationRelatedCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
