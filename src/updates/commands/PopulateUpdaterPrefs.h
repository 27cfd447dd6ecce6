#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Tells the updater the channel of every installed product, so that it keeps looking for their updates.
class PopulateUpdaterPrefs final : public BaseCommand {
public:
    PopulateUpdaterPrefs();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
