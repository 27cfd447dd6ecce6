#include "home/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "home/commands/JUVClientInterface.h"

namespace orvane::Pellworth {

void home::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<JUVClientInterface>();
}

}  // namespace orvane::Pellworth
