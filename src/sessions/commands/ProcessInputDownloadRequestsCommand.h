#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Carries out the waiting requests to install, uninstall or update a product, once the catalogue is ready.
class ProcessInputDownloadRequestsCommand : public BaseCommand {
public:
    ProcessInputDownloadRequestsCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
