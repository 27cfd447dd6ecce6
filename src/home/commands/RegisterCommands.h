#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

namespace home {

void registerCommands(FacadeWrapper& facade);

}  // namespace home
}  // namespace orvane::Pellworth
