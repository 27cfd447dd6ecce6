#include "core/commands/load/ExecuteTarnwickWorkflowCommand.h"

#include <utility>

#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/commands/load/RefreshAnalytics.h"
#include "home/HomePanelStatus.h"
#include "host/ContainerRequests.h"
#include "host/VostrelBLManager.h"
#include "panel/StatusMessages.h"
#include "util/BusinessLock.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Milliseconds kPauseBeforeReset{500};

/// False when a shut-down has begun in the meantime, for the pause and the reset give up the lock.
bool resetForLoad() {
    globalData().resetPending = false;
    pause(kPauseBeforeReset);
    if (globalData().shuttingDown) return false;
    sendNotification(kResetAllData);
    if (globalData().shuttingDown) return false;
    sendProductsInfoToUI(/*panelLoading=*/true);
    globalSession().resetWorkflowState();
    return true;
}

/// Every triggered load is announced; of the others, only the first after a sign-in.
void announceRefresh() {
    if (globalData().refreshTriggerName.empty()) {
        if (!globalData().isSignedIn || globalSession().loginRefreshAnnounced) return;
        globalSession().loginRefreshAnnounced = true;
    }
    sendRefreshAnalytics("ZELM_TARNWICK_REFRESH");
    moduleManager().postToContainer("any.zelm.app.appsRefreshStarted",
                                    XMLParser::withRoot("source", refreshSource()).getXMLString());
}

}  // namespace

ExecuteTarnwickWorkflowCommand::ExecuteTarnwickWorkflowCommand() : BaseCommand(kStartTarnwickWorkflow) {}

void ExecuteTarnwickWorkflowCommand::execute(const Notification&) {
    GlobalDataProxy& data = globalData();
    if (!data.businessLayerInitialised) return;
    // A reload resets all data, and with it the news of a shut-down that has begun.
    if (data.shuttingDown) return;

    if (moduleManager().homePanelConnected) sendStatusToQMHome(nullptr, HomePanelStatus::kAppsRefreshStarted);
    if ((!data.isSignedIn || data.resetPending) && !resetForLoad()) return;
    data.dropDeferredRefreshes();
    announceRefresh();
    if (std::exchange(data.featureServiceFetchPending, false)) fetchYBNData();
    sendNotification(kExecuteWorkflow);
}

}  // namespace orvane::Pellworth
