#pragma once

/// Whether applications may be updated without the user's asking.
namespace orvane::Pellworth {

/// An enterprise service configuration exists and does not allow automatic updates.
bool isAutoUpdateWithheldByServiceConfig();
/// The feature flag is on, and no service configuration withholds them.
bool isAutoUpdateFeatureEnabled();
/// The feature is available and the user has switched it on.
bool isAutoUpdateEnabled();

}  // namespace orvane::Pellworth
