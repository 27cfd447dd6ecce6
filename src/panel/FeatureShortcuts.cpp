#include "panel/FeatureShortcuts.h"

#include "core/GlobalDataProxy.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr const char* kUIVersionFeature = "com.orvane.prevo.zel.v1.apps.UIVersion";

}  // namespace

bool isQDAppsDisabled(const std::string& productCode) {
    return globalData().features.isDisabled(FeatureName::kQDAppsPrefix + productCode);
}

void disableQDApps(const std::string& productCode) {
    globalData().features.setStateByName(FeatureName::kQDAppsPrefix + productCode, FeatureState::Disabled);
}

bool isQDAppsDisabledByMarkerFile() {
    return FileUtils::exists(FileUtils::appendPath(FileUtils::getTempFolderPath(), "disableQDApps"));
}

bool isQM2015UpdateWorkflowEnabled() {
    return !globalData().features.isDisabled(FeatureId::QM2015UpdateWorkflow);
}

bool isUpdateAllBannerEnabled() {
    return globalData().features.isEnabled(FeatureId::ShowUpdateAllBanner);
}

std::string getUpdateAllBannerData() {
    return isUpdateAllBannerEnabled() ? globalData().features.getValueById(FeatureId::ShowUpdateAllBanner) : "";
}

std::string getUIVersion() {
    const FeatureContainer& features = globalData().features;
    return features.isEnabled(kUIVersionFeature) ? features.getValueByName(kUIVersionFeature) : "2";
}

}  // namespace orvane::Pellworth
