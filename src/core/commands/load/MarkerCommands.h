#pragma once

#include "core/Notifications.h"
#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Receives the step of a load at which the view is shown; the container has done that already.
class ViewRelatedCommand : public BaseCommand {
public:
    ViewRelatedCommand() : BaseCommand(kInitialViewShow) {}
    void execute(const Notification&) override {}
};

/// Receives the request to resolve the install language, which the catalogue's commands do under other names.
class ProductsRelatedCommand : public BaseCommand {
public:
    ProductsRelatedCommand() : BaseCommand(kResolveInstallLanguage) {}
    void execute(const Notification&) override {}
};

}  // namespace orvane::Pellworth
