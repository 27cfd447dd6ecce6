#include "core/FeatureContainer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/GlobalDataProxy.h"
#include "panel/FeatureShortcuts.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"FeatureContainer"};

constexpr auto kNamesById = std::to_array<std::pair<FeatureId, std::string_view>>({
    {FeatureId::SelfUpdate, "com.orvane.prevo.mavik.v1.selfupdate"},
    {FeatureId::LaunchApp, "com.orvane.prevo.zel.v1.launchApp"},
    {FeatureId::Uninstall, "com.orvane.prevo.zel.v1.uninstall"},
    {FeatureId::AppsLocalRefresh, "com.orvane.prevo.zel.v1.appsLocalRefresh"},
    {FeatureId::QDErrorCodes, "com.orvane.prevo.zel.v1.apps.qdErrorCodes"},
    {FeatureId::ShowNewAppsAvailableBanner, "com.orvane.prevo.zel.v1.apps.showNewAppsAvailableBanner"},
    {FeatureId::ShowAppsBanner2015, "com.orvane.prevo.zel.v1.apps.showAppsBanner_2015_1"},
    {FeatureId::ShowNewAppsUnapplicableBanner, "com.orvane.prevo.zel.v1.apps.showNewAppsUnapplicableBanner"},
    {FeatureId::ShowUpdateAllBanner, "com.orvane.prevo.zel.v1.apps.showUpdateAllBanner"},
    {FeatureId::QM2015UpdateWorkflow, "com.orvane.prevo.zel.v1.apps.QM2015UpdateWorkflow"},
    {FeatureId::ConflictingProcessQuitTimeOut, "com.orvane.prevo.zel.v1.conflictingProcess.quitTimeOutSec"},
    {FeatureId::ConflictingProcessKillTimeOut, "com.orvane.prevo.zel.v1.conflictingProcess.killTimeOutSec"},
    {FeatureId::LaunchDelayTimeout, "com.orvane.prevo.zel.v1.apps.launchDelayTimeout"},
});

std::string_view nameOf(FeatureId id) {
    return std::ranges::find(kNamesById, id, &std::pair<FeatureId, std::string_view>::first)->second;
}

FeatureState parseState(std::string_view text) {
    const std::string state = StringUtils::toLower(text);
    const bool enabled = state == "enabled" || state == "yes" || state == "on" || state == "true";
    return enabled ? FeatureState::Enabled : FeatureState::Disabled;
}

}  // namespace

void FeatureContainer::parse(const std::string& xml) {
    clear();
    const XMLParser document = XMLParser::fromString(xml);
    if (!document) return log.error("Could not init the xmlParser with xml: %s", xml);

    responseXml_ = xml;
    for (const XMLNodePtr& entry : document.getNodeListForXQuery("//feature-response/feature-entry")) {
        const auto name = entry.findAttribute("id");
        const auto state = entry.findAttribute("state");
        if (name && state) features_[*name] = {parseState(*state), entry.getXMLStringOfNode(), entry.childText("data")};
    }

    applyQDAppsMarkerFile();
    applyBannerFeatures();
    globalData().launchDelayTimeoutMs = getLaunchDelayTimeout();
}

void FeatureContainer::clear() {
    responseXml_.clear();
    features_.clear();
}

FeatureState FeatureContainer::getStateById(FeatureId id) const {
    const FeatureState state = getStateByName(nameOf(id));
    return id == FeatureId::SelfUpdate && state == FeatureState::Absent ? FeatureState::Enabled : state;
}

FeatureState FeatureContainer::getStateByName(std::string_view name) const {
    return find(name).state;
}

void FeatureContainer::setStateByName(std::string_view name, FeatureState state) {
    if (const auto feature = features_.find(name); feature != features_.end()) feature->second.state = state;
}

std::string FeatureContainer::getDataById(FeatureId id) const {
    return getDataByName(nameOf(id));
}
std::string FeatureContainer::getDataByName(std::string_view name) const {
    return find(name).entryXml;
}
std::string FeatureContainer::getValueById(FeatureId id) const {
    return getValueByName(nameOf(id));
}
std::string FeatureContainer::getValueByName(std::string_view name) const {
    return find(name).value;
}

bool FeatureContainer::isUseCdnUrlEnabled() const {
    return isEnabled("com.orvane.prevo.zel.v1.useCDNUrl");
}
bool FeatureContainer::isUseCdnUrlPhase2Enabled() const {
    return isEnabled("com.orvane.prevo.zel.v1.useCDNUrl.phase2");
}

bool FeatureContainer::getHiddenApps(std::string_view productCode) const {
    const Feature& hideApps = find("com.orvane.prevo.zel.v1.hideApps");
    return hideApps.state == FeatureState::Enabled &&
           std::ranges::count(StringUtils::split(hideApps.value, ","), productCode) > 0;
}

const FeatureContainer::Feature& FeatureContainer::find(std::string_view name) const {
    static const Feature kAbsent;
    const auto feature = features_.find(name);
    return feature == features_.end() ? kAbsent : feature->second;
}

void FeatureContainer::applyQDAppsMarkerFile() {
    if (!isQDAppsDisabledByMarkerFile()) return;
    for (auto& [name, feature] : features_) {
        if (StringUtils::contains(name, FeatureName::kQDAppsPrefix)) feature.state = FeatureState::Disabled;
    }
}

void FeatureContainer::applyBannerFeatures() const {
    const bool allowed = !isEnabled("com.orvane.prevo.zel.v1.selfUpdateDeprecateFeature");
    if (!allowed) log.info("Disabling banners for tarnwick as selfUpdateDeprecatedFeature is enabled for user");

    GlobalDataProxy& data = globalData();
    data.showVarnelBanner = allowed && isEnabled("com.orvane.prevo.zel.v1.varnelPanelVisible") &&
                            isEnabled("com.orvane.prevo.zel.v1.apps.showVarnelBanner");
    data.showAppsBanner2017 = allowed && isEnabled("com.orvane.prevo.zel.v1.apps.showAppsBanner_2017");
    data.showAppsBanner2016 = allowed && isEnabled("com.orvane.prevo.zel.v1.apps.showAppsBanner_2016");
    data.showAppsBanner2015 = allowed && isEnabled(FeatureId::ShowAppsBanner2015);
}

int FeatureContainer::getLaunchDelayTimeout() const {
    if (isDisabled(FeatureId::LaunchDelayTimeout)) return 0;
    const std::string value = getValueById(FeatureId::LaunchDelayTimeout);
    if (value.empty()) return GlobalDataProxy::kDefaultLaunchDelayTimeoutMs;
    return static_cast<int>(std::clamp<std::int64_t>(StringUtils::stringToInt64(value), 0, INT32_MAX));
}

}  // namespace orvane::Pellworth
