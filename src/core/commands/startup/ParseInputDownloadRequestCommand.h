#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Queues the request of a launch input document.
class ParseInputDownloadRequestCommand : public BaseCommand {
public:
    ParseInputDownloadRequestCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
