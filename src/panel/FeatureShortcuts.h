#pragma once

#include <string>

/// The questions that workflows ask of the user's feature flags.
namespace orvane::Pellworth {

/// The product must not be installed through the set-up process.
bool isQDAppsDisabled(const std::string& productCode);
/// Has no effect on a product that the flags do not name.
void disableQDApps(const std::string& productCode);
/// A file in the temporary folder switches the set-up process off for every product.
bool isQDAppsDisabledByMarkerFile();

/// True unless the feature is disabled.
bool isQM2015UpdateWorkflowEnabled();
bool isUpdateAllBannerEnabled();
/// Empty unless the banner is enabled.
std::string getUpdateAllBannerData();
/// "2", unless the flags choose another.
std::string getUIVersion();

}  // namespace orvane::Pellworth
