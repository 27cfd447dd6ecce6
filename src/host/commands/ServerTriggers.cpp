#include "host/commands/ServerTriggers.h"

#include <utility>

#include "catalog/Notifications.h"
#include "core/GlobalDataProxy.h"
#include "core/vo/MessageDataVo.h"
#include "panel/ProductWorkflows.h"
#include "util/JsonUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"handleTriggerNotification"};
constexpr Logger commandLog{"BLDataHandlerCommand"};

constexpr std::uint64_t kMillisecondsPerSecond = 1000;

/// A payload without a start time leaves the last one in force.
void readStartTimestamp(const std::string& payload) {
    const std::optional<Json::Value> json = parseJson(payload);
    if (!json) return log.warn("Cannot process request. Not able to parse json payload");
    const Json::Value& start = getJsonValueAtPath(*json, "filter-info.additional-info.start-timestamp");
    if (start.isString()) globalData().notificationStartTimestamp = start.asString();
}

/// Uses the start time up.
void refreshIfPublishedAfter(std::time_t lastCheck) {
    const std::string start = std::exchange(globalData().notificationStartTimestamp, {});
    const auto published = static_cast<std::time_t>(StringUtils::stringToUInt64(start) / kMillisecondsPerSecond);
    if (published > lastCheck && !globalData().explicitProfileRefreshPending) {
        requestExplicitProfileRefresh(RefreshTrigger::Broadcast);
    }
}

void reloadBanner() {
    globalData().getBannerData(/*refetch=*/true);
    sendNotification(kRefreshBanner);
}

void handleTrigger(const XMLNodePtr& trigger) {
    const auto subType = trigger.stringValueForXQuery("sub-type");
    if (!subType) return log.warn("\"%s\" field absent. Cannot apps trigger request", "sub-type");
    const auto payload = trigger.stringValueForXQuery("payload");
    if (!payload) return log.warn("Cannot process request. Payload tag is missing in the notification xml");

    readStartTimestamp(*payload);
    if (globalData().shuttingDown) return commandLog.info("ignoring trigger Notification as user clicked on Quit");

    if (subType == "action.new.product.update") return refreshIfPublishedAfter(globalData().lastRefreshTime3);
    if (subType == "action.new.product.version") return refreshIfPublishedAfter(globalData().lastRefreshTime2);
    if (subType == "action.new.banner.update") reloadBanner();
}

}  // namespace

void handleTriggerNotification(const MessageDataVo& message) {
    const XMLParser document = XMLParser::fromString(message.xmlData);
    if (!document) return log.warn("Cannot process apps trigger notification. Data XML is not valid!!");
    log.info("Received Trigger Notification from Server");

    const XMLNodeListPtr triggers = document.getNodeListForXQuery("//notifications/notification");
    log.trace("Got %d Notifications to handle", triggers.size());
    for (const XMLNodePtr& trigger : triggers) handleTrigger(trigger);
}

}  // namespace orvane::Pellworth
