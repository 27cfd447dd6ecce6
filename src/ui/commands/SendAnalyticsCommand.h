#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Completes each analytics event and reports it on the channels of the container's analytics extension.
class SendAnalyticsCommand : public BaseCommand {
public:
    SendAnalyticsCommand();
    void execute(const Notification& notification) override;

private:
    enum class Handler { BothChannels, IngestOnly };
};

}  // namespace orvane::Pellworth
