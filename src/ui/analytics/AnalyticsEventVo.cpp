#include "ui/analytics/AnalyticsEventVo.h"

#include "ui/Notifications.h"

namespace orvane::Pellworth {

void sendAnalytics(AnalyticsEventVo event) {
    sendNotification(kSendAnalytics, event);
}

void sendIngestAnalytics(AnalyticsEventVo event) {
    sendNotification(kSendIngestAnalytics, event);
}

}  // namespace orvane::Pellworth
