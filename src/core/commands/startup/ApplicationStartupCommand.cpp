#include "core/commands/startup/ApplicationStartupCommand.h"

#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/ScreenInfoProxy.h"
#include "core/commands/RegisterCommands.h"
#include "framework/FacadeWrapper.h"
#include "host/VostrelBLManager.h"
#include "host/commands/RegisterCommands.h"
#include "installer/WQDGlossetProxy.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "updates/AllUpdateSessionsProxy.h"

namespace orvane::Pellworth {
namespace {

void registerProxies(FacadeWrapper& facade) {
    facade.registerProxy<AllSessionsDataProxy>();
    facade.registerProxy<ProductsSessionProxy>();
    facade.registerProxy<ConflictingProcessSessionProxy>();
    facade.registerProxy<AllUpdateSessionsProxy>();
    facade.registerProxy<WQDGlossetProxy>();
    facade.registerProxy<GlobalSessionProxy>();
    facade.registerProxy<ScreenInfoProxy>().isHighDpi = moduleManager().isHighDPI;
    facade.registerProxy<CommandLineProxy>();
    facade.registerProxy<GlobalDataProxy>();
}

}  // namespace

ApplicationStartupCommand::ApplicationStartupCommand() : BaseCommand(kApplicationStartup) {}

void ApplicationStartupCommand::execute(const Notification&) {
    FacadeWrapper& facade = FacadeWrapper::getInstance();
    registerProxies(facade);
    core::registerStartupCommands(facade);
    host::registerCommands(facade);
}

}  // namespace orvane::Pellworth
