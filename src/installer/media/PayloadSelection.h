#pragma once

#include <string>

#include "installer/media/Payload.h"

namespace orvane::Pellworth {

/// Hands the selection of the products down their links, to everything that their selection decides. Each link takes
/// effect once, where a walk of every path from the products would take it for the last time; so the work grows with
/// the links, not with the paths, however densely the payloads depend on each other.
void propagateSelection(const PayloadList& products, const std::string& language, const SetupManifest& manifest);

}  // namespace orvane::Pellworth
