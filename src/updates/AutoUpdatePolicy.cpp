#include "updates/AutoUpdatePolicy.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"AutoUpdateCommand"};

constexpr std::string_view kAutoUpdateFeature = "com.orvane.prevo.zel.v1.apps.autoUpdateApps";

/// Configurations write a feature's values as its attributes or as its children.
std::string valueOf(const XMLNodePtr& feature, std::string_view name) {
    std::string value = feature.attribute(name);
    return value.empty() ? feature.childText(name) : value;
}

bool allowsAutoUpdates(const XMLNodePtr& feature) {
    return StringUtils::equalsIgnoringCase(valueOf(feature, "name"), "AppsAutoUpdate") &&
           StringUtils::equalsIgnoringCase(valueOf(feature, "enabled"), "true");
}

}  // namespace

bool isAutoUpdateWithheldByServiceConfig() {
    if (!globalData().hasServiceConfig) return false;
    const XMLParser config = XMLParser::fromString(globalData().serviceConfigXml);
    if (!config) log.warn("Invalid data in service config xml.");
    return std::ranges::none_of(config.getNodeListForXQuery("/config/feature"), allowsAutoUpdates);
}

bool isAutoUpdateFeatureEnabled() {
    return globalData().features.isEnabled(kAutoUpdateFeature) && !isAutoUpdateWithheldByServiceConfig();
}

bool isAutoUpdateEnabled() {
    return isAutoUpdateFeatureEnabled() && globalSession().prodPreferences.autoUpdateEnabled;
}

}  // namespace orvane::Pellworth
