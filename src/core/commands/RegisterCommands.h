#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

namespace core {

/// The commands that take the first command line and start a load.
void registerStartupCommands(FacadeWrapper& facade);

/// The commands that need the business layer.
void registerCommands(FacadeWrapper& facade);

}  // namespace core

}  // namespace orvane::Pellworth
