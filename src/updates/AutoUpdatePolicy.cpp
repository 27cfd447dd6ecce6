#include "updates/AutoUpdatePolicy.h"

#include <algorithm>

#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"AutoUpdateCommand"};

constexpr std::string_view kAutoUpdateFeature = "com.orvane.prevo.zel.v1.apps.autoUpdateApps";

bool allowsAutoUpdates(const XMLNodePtr& feature) {
    return StringUtils::equalsIgnoringCase(feature.attribute("name"), "AppsAutoUpdate") &&
           StringUtils::equalsIgnoringCase(feature.attribute("enabled"), "true");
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
