#include "core/commands/load/HandleAutoRefreshSignalCommand.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"
#include "sessions/AllSessionsDataProxy.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"HandleAutoRefreshSignalCommand"};

enum class Handler { RefreshIfDue, RefreshNow };

void refreshNow() {
    log.debug("Handling  Refresh Tarnwick");
    globalData().stampRefreshTimes();
    if (allSessions().areAllSessionsIdle()) return sendNotification(kStartTarnwickWorkflow);

    globalData().refreshPending = true;
    sendNotification(kCloseErrorStateSessions);
}

void refreshIfDue() {
    log.debug("Handling Auto Refresh Signal");
    GlobalDataProxy& data = globalData();
    const std::int64_t elapsed = std::time(nullptr) - data.lastRefreshTime;
    // A clock that was set far back must not put the refresh off for as long.
    if (std::abs(elapsed) <= data.refreshIntervalSeconds) {
        return log.trace("Ignoring auto refresh signal since seconds passed is less (%d) than the threshold: %d",
                         elapsed, data.refreshIntervalSeconds);
    }
    data.setRefreshTrigger(RefreshTrigger::Periodic);
    data.resetPending = true;
    refreshNow();
}

}  // namespace

HandleAutoRefreshSignalCommand::HandleAutoRefreshSignalCommand()
    : BaseCommand({{kPeriodicRefresh, Handler::RefreshIfDue}, {kTriggerAppsRefresh, Handler::RefreshNow}}) {}

void HandleAutoRefreshSignalCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::RefreshIfDue: return refreshIfDue();
        case Handler::RefreshNow: return refreshNow();
    }
}

}  // namespace orvane::Pellworth
