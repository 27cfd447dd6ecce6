#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

namespace catalog {

void registerCommands(FacadeWrapper& facade);

}  // namespace catalog
}  // namespace orvane::Pellworth
