#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The bridge to the neighbouring home panel: carries out its requests, and passes the panel's updates on to it.
class JUVClientInterface : public BaseCommand {
public:
    JUVClientInterface();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
