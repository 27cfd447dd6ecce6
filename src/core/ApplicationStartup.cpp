#include "core/ApplicationStartup.h"

#include "core/commands/startup/ApplicationStartupCommand.h"
#include "framework/FacadeWrapper.h"

namespace orvane::Pellworth {

void registerApplicationStartup(FacadeWrapper& facade) {
    facade.registerCommand<ApplicationStartupCommand>();
}

}  // namespace orvane::Pellworth
