#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Loads the user's preferences during a load of the panel.
class LoadPreferencesForCurrentUserCommand : public BaseCommand {
public:
    LoadPreferencesForCurrentUserCommand();
    void execute(const Notification& notification) override;
};

/// Builds the model of the preferences view anew.
class ShowPreferencesCommand : public BaseCommand {
public:
    ShowPreferencesCommand();
    void execute(const Notification& notification) override;
};

/// Applies and stores the choices that the user confirmed in the panel's preferences.
class PrefSaveNotificationCommand : public BaseCommand {
public:
    PrefSaveNotificationCommand();
    void execute(const Notification& notification) override;
};

/// Has the interface layer look at the chosen install folder.
class PrefBrowseNotificationCommand : public BaseCommand {
public:
    PrefBrowseNotificationCommand();
    void execute(const Notification& notification) override;
};

/// Accepts a cancel; nothing changes before a save, so there is nothing to undo.
class PrefCancelNotificationCommand : public BaseCommand {
public:
    PrefCancelNotificationCommand();
    void execute(const Notification&) override {}
};

}  // namespace orvane::Pellworth
