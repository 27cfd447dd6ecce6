/*
 * Hands the facade the four command types of the install code, by type and without building an
 * instance here. A new command needs its own line in this list before this function registers it.
 */
#include "install/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "install/commands/ProductUtilitiesCommand.h"
#include "install/commands/media/ProductExtractionRelatedCommand.h"
#include "install/commands/media/ProductInstallationRelatedCommand.h"
#include "install/commands/qd/QDProductSessionStateManager.h"

namespace orvane::Pellworth {

void install::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<ProductExtractionRelatedCommand>();
    facade.registerCommand<ProductInstallationRelatedCommand>();
    facade.registerCommand<ProductUtilitiesCommand>();
    facade.registerCommand<QDProductSessionStateManager>();
}

}  // namespace orvane::Pellworth
