#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

enum class FeatureState { Enabled = 0, Disabled = 1, Absent = 2 };

/// The features that are known by a number.
enum class FeatureId {
    SelfUpdate = 0,
    LaunchApp = 2,
    Uninstall = 3,
    AppsLocalRefresh = 5,
    QDErrorCodes = 6,
    ShowNewAppsAvailableBanner = 7,
    ShowAppsBanner2015 = 8,
    ShowNewAppsUnapplicableBanner = 9,
    ShowUpdateAllBanner = 10,
    QM2015UpdateWorkflow = 11,
    ConflictingProcessQuitTimeOut = 13,
    ConflictingProcessKillTimeOut = 14,
    LaunchDelayTimeout = 15,
};

/// The names of the features that several subsystems ask for.
namespace FeatureName {
inline constexpr const char* kCheckHardwareRequirements = "com.orvane.prevo.zel.v1.apps.checkHardwareRequirements";
inline constexpr const char* kProductTagline = "com.orvane.prevo.zel.v1.apps.productTagline";
/// Followed by a product code.
inline constexpr const char* kQDAppsPrefix = "com.orvane.prevo.zel.v1.qdApps.";
}  // namespace FeatureName

/// The feature flags of the signed-in user, as the container last delivered them.
class FeatureContainer {
public:
    /// Replaces all flags, and sets the global data's banner switches and launch delay from them.
    void parse(const std::string& xml);
    void clear();

    /// The self-update counts as enabled until a document says otherwise.
    FeatureState getStateById(FeatureId id) const;
    FeatureState getStateByName(std::string_view name) const;
    /// Changes only a feature that is present.
    void setStateByName(std::string_view name, FeatureState state);

    // An absent feature is neither enabled nor disabled.
    bool isEnabled(FeatureId id) const { return getStateById(id) == FeatureState::Enabled; }
    bool isEnabled(std::string_view name) const { return getStateByName(name) == FeatureState::Enabled; }
    bool isDisabled(FeatureId id) const { return getStateById(id) == FeatureState::Disabled; }
    bool isDisabled(std::string_view name) const { return getStateByName(name) == FeatureState::Disabled; }

    /// The whole `feature-entry` element as markup; empty when the feature is absent.
    std::string getDataById(FeatureId id) const;
    std::string getDataByName(std::string_view name) const;
    /// The text of the entry's `data` element, whatever the feature's state.
    std::string getValueById(FeatureId id) const;
    std::string getValueByName(std::string_view name) const;

    const std::string& getResponseXml() const { return responseXml_; }

    bool isUseCdnUrlEnabled() const;
    bool isUseCdnUrlPhase2Enabled() const;
    /// Whether the product is on the list of hidden ones.
    bool getHiddenApps(std::string_view productCode) const;

private:
    struct Feature {
        FeatureState state = FeatureState::Absent;
        std::string entryXml;
        std::string value;
    };

    const Feature& find(std::string_view name) const;
    void applyQDAppsMarkerFile();
    void applyBannerFeatures() const;
    int getLaunchDelayTimeout() const;

    std::string responseXml_;
    std::map<std::string, Feature, std::less<>> features_;
};

}  // namespace orvane::Pellworth
