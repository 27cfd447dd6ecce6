#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Has the interface layer download a session's files, and follows their progress.
class ProductDownloadRelatedCommand : public BaseCommand {
public:
    ProductDownloadRelatedCommand();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
