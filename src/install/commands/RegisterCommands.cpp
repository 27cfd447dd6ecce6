#include "install/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"

namespace orvane::Pellworth {

void install::registerCommands([[maybe_unused]] FacadeWrapper& facade) {}

}  // namespace orvane::Pellworth
