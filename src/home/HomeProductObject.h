#pragma once

#include <json/value.h>

#include <optional>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// A row of the product list in the home panel's words. Nothing for the drop-down of previous versions.
std::optional<Json::Value> getProductJsonObject(const XMLNodePtr& row);

}  // namespace orvane::Pellworth
