#include "catalog/commands/RegisterCommands.h"

#include "catalog/commands/ContextRelatedCommand.h"
#include "catalog/commands/IconsRelatedCommand.h"
#include "catalog/commands/KQZRelatedCommand.h"
#include "catalog/commands/RefreshProductsArrayListCommand.h"
#include "catalog/commands/ResolveAllProductsInTheListCommand.h"
#include "catalog/commands/ResolveAllStandAlonePatchesCommand.h"
#include "catalog/commands/ResolveAndRefreshAllProductsCommand.h"
#include "catalog/commands/ResolveInstallLanguageForProductSession.h"
#include "framework/FacadeWrapper.h"

namespace orvane::Pellworth {

void catalog::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<ResolveAllProductsInTheListCommand>();
    facade.registerCommand<ResolveAllStandAlonePatchesCommand>();
    facade.registerCommand<ResolveAndRefreshAllProductsCommand>();
    facade.registerCommand<ResolveInstallLanguageForProductSession>();
    facade.registerCommand<RefreshProductsArrayListCommand>();
    facade.registerCommand<KQZRelatedCommand>();
    facade.registerCommand<IconsRelatedCommand>();
    facade.registerCommand<ContextRelatedCommand>();
}

}  // namespace orvane::Pellworth
