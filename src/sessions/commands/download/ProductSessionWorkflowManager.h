#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The steps of the download-and-media machine: does what a session's state calls for, or stops the session.
class ProductSessionWorkflowManager : public BaseCommand {
public:
    ProductSessionWorkflowManager();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
