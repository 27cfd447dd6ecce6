#include "ui/analytics/AnalyticsEventVo.h"

#include "catalog/product/ProductSessionData.h"
#include "ui/Notifications.h"
#include "ui/preferences/ProdPreferences.h"

namespace orvane::Pellworth {

AnalyticsEventVo productEvent(const ProductSessionData& product, std::string eventCode, std::string eventSubCode) {
    return {.eventCode = std::move(eventCode),
            .eventSubCode = std::move(eventSubCode),
            .productCode = product.definition->code,
            .productVersion = product.definition->version,
            .productLanguage = product.chosenLanguage()};
}

void sendAnalytics(AnalyticsEventVo event) {
    sendNotification(kSendAnalytics, event);
}

void sendIngestAnalytics(AnalyticsEventVo event) {
    sendNotification(kSendIngestAnalytics, event);
}

}  // namespace orvane::Pellworth
