#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

namespace updates {

void registerCommands(FacadeWrapper& facade);

}  // namespace updates
}  // namespace orvane::Pellworth
