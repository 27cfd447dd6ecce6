#pragma once

#include <string>

namespace orvane::Pellworth {

/// What started the current load: the refresh trigger's name, or else "Login".
std::string refreshSource();

/// Reports a stage of the current load, with its source.
void sendRefreshAnalytics(std::string eventCode);

}  // namespace orvane::Pellworth
