/*
 * Registers the session commands with the facade, which makes them reachable through the
 * notifications they name in their constructors. The commands then work together through
 * notifications and the shared session objects instead of calling one another directly.
 */
#include "sessions/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "sessions/commands/ConflictingProcessRelatedCommand.h"
#include "sessions/commands/InitializeProductSessionCommand.h"
#include "sessions/commands/ProcessInputDownloadRequestsCommand.h"
#include "sessions/commands/ProductSessionNativeDataHandler.h"
#include "sessions/commands/download/ProductDownloadRelatedCommand.h"
#include "sessions/commands/download/ProductSessionStateManager.h"
#include "sessions/commands/download/ProductSessionWorkflowManager.h"
#include "sessions/commands/errors/HandleProductErrorCommand.h"
#include "sessions/commands/uninstall/ProductSessionUninstallManager.h"

namespace orvane::Pellworth {

// A command class that is missing from this list is not registered here, however complete its own
// notification table is. A new session command therefore needs both its include above and a line
// below.
void sessions::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<ProcessInputDownloadRequestsCommand>();
    facade.registerCommand<InitializeProductSessionCommand>();
    facade.registerCommand<ProductDownloadRelatedCommand>();
    facade.registerCommand<ConflictingProcessRelatedCommand>();
    facade.registerCommand<ProductSessionUninstallManager>();
    facade.registerCommand<ProductSessionStateManager>();
    facade.registerCommand<HandleProductErrorCommand>();
    facade.registerCommand<ProductSessionWorkflowManager>();
    facade.registerCommand<ProductSessionNativeDataHandler>();
}

}  // namespace orvane::Pellworth
