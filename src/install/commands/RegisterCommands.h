#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

namespace install {

void registerCommands(FacadeWrapper& facade);

}  // namespace install
}  // namespace orvane::Pellworth
