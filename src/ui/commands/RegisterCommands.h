#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

namespace ui {

void registerCommands(FacadeWrapper& facade);

}  // namespace ui
}  // namespace orvane::Pellworth
