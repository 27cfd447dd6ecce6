#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Obtains the catalogue: from the container, by a download, or from the copy that the last good download left.
class KQZRelatedCommand final : public BaseCommand {
public:
    KQZRelatedCommand();
    void execute(const Notification& notification) override;

private:
    enum class Handler { Parse, Fetch };
};

}  // namespace orvane::Pellworth
