#include "sessions/ProgressMilestones.h"

#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"

namespace orvane::Pellworth {

void reportMilestones(SingleProductSession& session, std::span<const Milestone> milestones, int before, int now,
                      const std::map<std::string, std::string>& params) {
    for (const auto& [percent, eventCode] : milestones) {
        if (before < percent && percent <= now) {
            sendAnalytics({.eventCode = eventCode, .productSession = session.shared(), .params = params});
        }
    }
}

}  // namespace orvane::Pellworth
