#include "core/commands/load/RefreshAnalytics.h"

#include <utility>

#include "core/GlobalDataProxy.h"
#include "ui/analytics/AnalyticsEventVo.h"

namespace orvane::Pellworth {

std::string refreshSource() {
    const std::string& triggerName = globalData().refreshTriggerName;
    return triggerName.empty() ? "Login" : triggerName;
}

void sendRefreshAnalytics(std::string eventCode) {
    sendAnalytics({.eventCode = std::move(eventCode), .params = {{"ZELM_TARNWICK_REFRESH_SOURCE", refreshSource()}}});
}

}  // namespace orvane::Pellworth
