#include "core/RefreshTrigger.h"

#include <algorithm>
#include <array>

namespace orvane::Pellworth {
namespace {

struct LaunchSource {
    std::string_view name;
    RefreshTrigger trigger;
};

constexpr std::array kLaunchSources{
    LaunchSource{"Launch", RefreshTrigger::Launch},
    LaunchSource{"24 Hour", RefreshTrigger::Periodic},
    LaunchSource{"Broadcast", RefreshTrigger::Broadcast},
    LaunchSource{"Manual", RefreshTrigger::Manual},
    LaunchSource{"Install_Location_Change", RefreshTrigger::InstallLocationChange},
    LaunchSource{"QMHome", RefreshTrigger::HomePanel},
    LaunchSource{"Unknown_Product", RefreshTrigger::UnknownProduct},
};

}  // namespace

std::optional<RefreshTrigger> findLaunchSource(std::string_view name) {
    const auto source = std::ranges::find(kLaunchSources, name, &LaunchSource::name);
    if (source == kLaunchSources.end()) return std::nullopt;
    return source->trigger;
}

std::string_view launchSourceName(RefreshTrigger trigger) {
    const auto source = std::ranges::find(kLaunchSources, trigger, &LaunchSource::trigger);
    return source == kLaunchSources.end() ? std::string_view{} : source->name;
}

}  // namespace orvane::Pellworth
