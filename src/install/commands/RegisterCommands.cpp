#include "install/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "install/commands/ProductUtilitiesCommand.h"
#include "install/commands/media/ProductExtractionRelatedCommand.h"
#include "install/commands/media/ProductInstallationRelatedCommand.h"

namespace orvane::Pellworth {

void install::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<ProductExtractionRelatedCommand>();
    facade.registerCommand<ProductInstallationRelatedCommand>();
    facade.registerCommand<ProductUtilitiesCommand>();
}

}  // namespace orvane::Pellworth
