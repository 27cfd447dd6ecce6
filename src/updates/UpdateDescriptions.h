#pragma once

namespace orvane::Pellworth {

/// Downloads, one after the other, the text of each QD update that has none yet. False when there was none to ask for.
bool fetchUpdateDescriptions();

}  // namespace orvane::Pellworth
