#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Learns on which platform and in which languages the user is to get the products that were asked for at launch.
class ContextRelatedCommand final : public BaseCommand {
public:
    ContextRelatedCommand();
    void execute(const Notification& notification) override;

private:
    enum class Handler { Prefetch, Downloaded, Parse };
};

}  // namespace orvane::Pellworth
