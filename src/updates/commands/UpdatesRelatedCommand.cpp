#include "updates/commands/UpdatesRelatedCommand.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/tracker/UpdatesInfoContainer.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "installer/VostrelIL.h"
#include "updates/Notifications.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdatesRelatedCommand"};

bool skipsUpdateService() {
    if (globalSession().isRefreshingUpdates()) return globalSession().workflowRequest.skipUpdateCheck;
    // The option only hurries the first load: a full refresh is there to find what is new.
    return globalData().refreshTrigger == RefreshTrigger::None && commandLine().getValue("noCFU") == "true";
}

void fetchAvailableUpdates() {
    const std::string sessionKey = globalSession().sessionData.getUpdateSessionId();
    // A session that the layer never opened gets no answer, and the load would wait for it for good.
    if (sessionKey.empty()) return sendNotification(kAvailableUpdatesFetched);
    VostrelIL::getInstance().performSessionJob(
        WqdArgs::job(sessionKey, "checkForUpdates").add("skipCFU", skipsUpdateService()));
}

/// Without a tracker the load goes on with the one from before, if any.
void handleUpdatesFetchResult(const MessageDataVo& message) {
    std::optional<std::string> tracker =
        XMLParser::fromString(message.xmlData).stringValueForXQuery("/output/wbuTracker");
    const bool found = tracker.has_value();
    if (found) {
        globalSession().updatesInfo->trackerXml = std::move(*tracker);
    } else {
        log.warn("No updates related data in response from IL!");
    }
    sendNotification(kAvailableUpdatesFetched);
    if (!found) GlobalSessionProxy::sendUpdaterCoreInitErrorAnalytics({});
}

/// No tracker, as while updates are suppressed, means no updates.
void parseAvailableUpdates() {
    UpdatesInfoContainer& updates = *globalSession().updatesInfo;
    updates.clear();
    if (!updates.trackerXml.empty()) {
        const XMLParser tracker = XMLParser::fromString(updates.trackerXml);
        for (const XMLNodePtr& updateRef : tracker.getNodeListForXQuery("/Updates/UpdateRef")) {
            updates.addUpdateRef(updateRef);
        }
    }
    globalSession().products->createStandAlonePatchProducts(updates);
}

}  // namespace

UpdatesRelatedCommand::UpdatesRelatedCommand()
    : BaseCommand({{kFetchAvailableUpdates, Handler::Fetch},
                   {kUpdatesFetchResult, Handler::FetchResult},
                   {kParseAvailableUpdates, Handler::Parse}}) {}

void UpdatesRelatedCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Fetch: return fetchAvailableUpdates();
        case Handler::FetchResult: return handleUpdatesFetchResult(notification.body<MessageDataVo>());
        case Handler::Parse: return parseAvailableUpdates();
    }
}

}  // namespace orvane::Pellworth
