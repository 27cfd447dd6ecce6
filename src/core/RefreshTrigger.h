#pragma once

#include <optional>
#include <string_view>

namespace orvane::Pellworth {

/// What started a refresh of the catalogue.
enum class RefreshTrigger {
    Launch = 0,
    Periodic = 1,
    Broadcast = 2,
    Manual = 3,
    InstallLocationChange = 4,
    HomePanel = 5,
    UnknownProduct = 6,
    None = 2147483647,
};

/// The trigger that the container and the analytics events know by this name, such as "24 Hour".
std::optional<RefreshTrigger> findLaunchSource(std::string_view name);
std::string_view launchSourceName(RefreshTrigger trigger);

}  // namespace orvane::Pellworth
