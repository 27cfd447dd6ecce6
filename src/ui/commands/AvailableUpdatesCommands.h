#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Announces each available update and new application on the desktop once, and follows it until it is installed or
/// no longer applies.
class SendAvailableUpdatesNotificationCommand : public BaseCommand {
public:
    SendAvailableUpdatesNotificationCommand();
    void execute(const Notification& notification) override;

private:
    enum class Handler { NotifyUpdates, NotifyNewVersions, CompleteUpdate, CompleteNewApp };
};

/// Expires an announcement that the user has dismissed. It stays known, so that it is not made again.
class handleUpdateIgnoreEvent : public BaseCommand {
public:
    handleUpdateIgnoreEvent();
    void execute(const Notification& notification) override;

private:
    enum class Handler { Update, NewApp };
};

}  // namespace orvane::Pellworth
