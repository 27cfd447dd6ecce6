#include "sessions/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "sessions/commands/uninstall/ProductSessionUninstallManager.h"

namespace orvane::Pellworth {

void sessions::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<ProductSessionUninstallManager>();
}

}  // namespace orvane::Pellworth
