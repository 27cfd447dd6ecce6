#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Drives the sessions that install, update or remove a product through the set-up process. QDMachine.h lists its
/// steps.
class QDProductSessionStateManager : public BaseCommand {
public:
    QDProductSessionStateManager();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
