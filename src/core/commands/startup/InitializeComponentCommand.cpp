#include "core/commands/startup/InitializeComponentCommand.h"

#include "catalog/commands/RegisterCommands.h"
#include "core/Notifications.h"
#include "core/commands/RegisterCommands.h"
#include "framework/FacadeWrapper.h"
#include "home/commands/RegisterCommands.h"
#include "install/commands/RegisterCommands.h"
#include "installer/VostrelIL.h"
#include "sessions/commands/RegisterCommands.h"
#include "ui/commands/RegisterCommands.h"
#include "updates/commands/RegisterCommands.h"

namespace orvane::Pellworth {
namespace {

/// A failure shows later, when the first native session cannot be created.
void startInterfaceLayer() {
    VostrelIL::getInstance().loadLayer();
    VostrelIL::getInstance().startApplet();
}

void registerAllCommands(FacadeWrapper& facade) {
    core::registerCommands(facade);
    catalog::registerCommands(facade);
    sessions::registerCommands(facade);
    install::registerCommands(facade);
    updates::registerCommands(facade);
    ui::registerCommands(facade);
    home::registerCommands(facade);
}

}  // namespace

InitializeComponentCommand::InitializeComponentCommand() : BaseCommand(kInitBusinessLayer) {}

void InitializeComponentCommand::execute(const Notification&) {
    startInterfaceLayer();
    registerAllCommands(FacadeWrapper::getInstance());
    sendNotification(kPopulateSystemInfo);
}

}  // namespace orvane::Pellworth
