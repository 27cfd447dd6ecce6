#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Works out which stand-alone patches apply to what is installed.
class ResolveAllStandAlonePatchesCommand final : public BaseCommand {
public:
    ResolveAllStandAlonePatchesCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
