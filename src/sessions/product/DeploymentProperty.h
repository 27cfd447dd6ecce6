#pragma once

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// Adds one named value to the "Properties" element of a deployment document.
inline void addDeploymentProperty(const XMLNodePtr& properties, std::string_view name, const XMLValue& value) {
    properties.addChildToNode("Property", value).addAttributeToNode("name", name);
}

}  // namespace orvane::Pellworth
