#include "catalog/commands/RegisterCommands.h"

#include "catalog/commands/IconsRelatedCommand.h"
#include "framework/FacadeWrapper.h"

namespace orvane::Pellworth {

void catalog::registerCommands(FacadeWrapper& facade) { facade.registerCommand<IconsRelatedCommand>(); }

}  // namespace orvane::Pellworth
