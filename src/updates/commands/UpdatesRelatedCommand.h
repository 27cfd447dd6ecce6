#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Has the interface layer check for updates, and reads the update tracker that it answers with.
class UpdatesRelatedCommand final : public BaseCommand {
public:
    UpdatesRelatedCommand();
    void execute(const Notification& notification) override;

private:
    enum class Handler { Fetch, FetchResult, Parse };
};

}  // namespace orvane::Pellworth
