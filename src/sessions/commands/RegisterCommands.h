#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

namespace sessions {

void registerCommands(FacadeWrapper& facade);

}  // namespace sessions
}  // namespace orvane::Pellworth
