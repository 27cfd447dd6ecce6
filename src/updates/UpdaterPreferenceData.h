#pragma once

#include <map>
#include <string>

namespace orvane::Pellworth {

/// Enters the update channels of the updater's preference document into `channels`, by id; other entries stay.
/// False when the text does not parse.
bool readEnabledChannels(std::map<std::string, bool>& channels, const std::string& preferenceData);

}  // namespace orvane::Pellworth
