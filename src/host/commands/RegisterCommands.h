#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

namespace host {

void registerCommands(FacadeWrapper& facade);

}  // namespace host
}  // namespace orvane::Pellworth
