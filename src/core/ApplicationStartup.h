#pragma once

namespace orvane::Pellworth {

class FacadeWrapper;

/// Binds "APPLICATION_STARTUP", whose command registers the proxies and the first commands.
void registerApplicationStartup(FacadeWrapper& facade);

}  // namespace orvane::Pellworth
