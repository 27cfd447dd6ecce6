#include "sessions/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"

namespace orvane::Pellworth {

void sessions::registerCommands([[maybe_unused]] FacadeWrapper& facade) {}

}  // namespace orvane::Pellworth
