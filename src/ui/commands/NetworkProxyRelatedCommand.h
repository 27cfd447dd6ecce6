#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Relays the answer of the container's proxy dialog to whoever raised it.
class NetworkProxyRelatedCommand : public BaseCommand {
public:
    NetworkProxyRelatedCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
