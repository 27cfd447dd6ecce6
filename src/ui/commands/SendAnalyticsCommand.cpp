#include "ui/commands/SendAnalyticsCommand.h"

#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/analytics/EventCompletion.h"
#include "ui/analytics/IngestEvent.h"
#include "ui/analytics/ZvnEvent.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"SendAnalyticsCommand"};

/// A retried update session passes the updates that it has installed once more. Notes each success that it lets by.
bool repeatsReportedUpdate(const AnalyticsEventVo& event) {
    if (event.updateSession.expired()) return false;
    std::set<std::string>& reported = globalSession().reportedUpdateIds;
    if (event.eventCode == "ZELM_APPS_UPDATE_SUCCESS") return !reported.insert(event.updateId).second;
    return reported.contains(event.updateId) &&
           isOneOf(event.eventCode,
                   {"ZELM_APPS_UPDATE_DL_START", "ZELM_APPS_UPDATE_DL_END", "ZELM_APPS_UPDATE_INSTALL_START"});
}

void sendMessageToOKE(std::string_view name, const std::string& payload) {
    log.trace("sendMessageToOKE => %ls", name);
    const HostMessage message = moduleManager().moduleMessage("Analytics_CoreExt", name, payload);
    if (Logger::hostLogger() != nullptr) log.trace("messageObject => %s", message.toXml());
    const std::string reply = moduleManager().getHostCallbacks().send(message);
    log.trace("response => %s", reply);
}

void sendZvnEvent(const ZvnEvent& event) {
    log.trace("Sending ZVN request for %s ...", event.eventCode);
    sendMessageToOKE("zelm.analytics.zvn.sendEvent", writeZvnEventXml(event));
}

void sendIngestEvent(const std::string& eventCode, const IngestEvent& event) {
    log.trace("Sending Ingest request for %s ...", eventCode);
    sendMessageToOKE("zelm.analytics.ingest.sendEvent", writeIngestEventXml(event));
}

}  // namespace

SendAnalyticsCommand::SendAnalyticsCommand()
    : BaseCommand({{kSendAnalytics, Handler::BothChannels}, {kSendIngestAnalytics, Handler::IngestOnly}}) {}

void SendAnalyticsCommand::execute(const Notification& notification) {
    auto& event = notification.body<AnalyticsEventVo>();
    completeEvent(event);
    if (repeatsReportedUpdate(event)) return;

    // All is read before the first send, during which the event's session or product may change or go.
    const std::string eventCode = event.eventCode;
    const std::optional<IngestEvent> ingestEvent = buildIngestEvent(event);
    if (getNotificationId<Handler>(notification) == Handler::BothChannels) sendZvnEvent(buildZvnEvent(event));
    if (ingestEvent) sendIngestEvent(eventCode, *ingestEvent);
}

}  // namespace orvane::Pellworth
