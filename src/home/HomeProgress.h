#pragma once

#include <json/value.h>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// How far each running session has come, for the listing: product sessions first, then update sessions.
Json::Value getActiveSessionsListJsonObject();

/// Adds what a row in the mode "progress" shows to a response's status element.
void addProgressDetails(const XMLNodePtr& status, const XMLNodePtr& row);

}  // namespace orvane::Pellworth
