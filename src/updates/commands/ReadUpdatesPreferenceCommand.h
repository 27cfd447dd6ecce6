#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Reads the updater's own preferences: its enabled channels, and whether updates are suppressed.
class ReadUpdatesPreferenceCommand final : public BaseCommand {
public:
    ReadUpdatesPreferenceCommand();
    void execute(const Notification& notification) override;

private:
    enum class Handler { Read, Answer };
};

}  // namespace orvane::Pellworth
