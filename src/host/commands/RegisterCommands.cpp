#include "host/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "host/commands/BLDataHandlerCommand.h"

namespace orvane::Pellworth::host {

void registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<BLDataHandlerCommand>();
}

}  // namespace orvane::Pellworth::host
