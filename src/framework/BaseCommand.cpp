#include "framework/BaseCommand.h"

#include <algorithm>

namespace orvane::Pellworth {

int BaseCommand::idOf(std::string_view name) const {
    constexpr int kUnknownNotificationId = 10000;
    const auto route = std::ranges::find(routes_, name, &Route::name);
    return route == routes_.end() ? kUnknownNotificationId : route->id;
}

}  // namespace orvane::Pellworth
