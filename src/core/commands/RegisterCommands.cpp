#include "core/commands/RegisterCommands.h"

#include "core/commands/load/ExecuteTarnwickWorkflowCommand.h"
#include "core/commands/load/HandleAutoRefreshSignalCommand.h"
#include "core/commands/load/MarkerCommands.h"
#include "core/commands/load/PreProcessAppletCommand.h"
#include "core/commands/load/ReadGlobalPrefCommand.h"
#include "core/commands/load/ResetAllDataCommand.h"
#include "core/commands/load/StateManager.h"
#include "core/commands/load/WorkflowManager.h"
#include "core/commands/sessions/HeaderBarManager.h"
#include "core/commands/sessions/SessionJobQueueCmds.h"
#include "core/commands/sessions/SessionNativeDataHandler.h"
#include "core/commands/sessions/SessionRelatedEventCommand.h"
#include "core/commands/startup/InitializeComponentCommand.h"
#include "core/commands/startup/ParseInputDownloadRequestCommand.h"
#include "core/commands/startup/PopulateSystemInfoCommand.h"
#include "core/commands/startup/RelaunchWorkflowHandler.h"
#include "core/commands/user/UserSigninEventCommand.h"
#include "core/commands/user/UserSignoutEventCommand.h"
#include "framework/FacadeWrapper.h"

namespace orvane::Pellworth {

void core::registerStartupCommands(FacadeWrapper& facade) {
    facade.registerCommand<WorkflowManager>();
    facade.registerCommand<StateManager>();
    facade.registerCommand<UserSigninEventCommand>();
    facade.registerCommand<ExecuteTarnwickWorkflowCommand>();
    facade.registerCommand<ResetAllDataCommand>();
    facade.registerCommand<InitializeComponentCommand>();
    facade.registerCommand<RelaunchWorkflowHandler>();
    facade.registerCommand<UserSignoutEventCommand>();
}

void core::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<ProductsRelatedCommand>();
    facade.registerCommand<ViewRelatedCommand>();
    facade.registerCommand<PopulateSystemInfoCommand>();
    facade.registerCommand<ParseInputDownloadRequestCommand>();
    facade.registerCommand<SessionJobQueueCmds>();
    facade.registerCommand<SessionRelatedEventCommand>();
    facade.registerCommand<PreProcessAppletCommand>();
    facade.registerCommand<SessionNativeDataHandler>();
    facade.registerCommand<HandleAutoRefreshSignalCommand>();
    facade.registerCommand<HeaderBarManager>();
    facade.registerCommand<ReadGlobalPrefCommand>();
}

}  // namespace orvane::Pellworth
