#include "core/GlobalDataProxy.h"

#include <array>

#include "framework/FacadeWrapper.h"

namespace orvane::Pellworth {
namespace {

constexpr std::array<std::int64_t, 2> kRefreshIntervalSteps{1800, 3600};

}  // namespace

void GlobalDataProxy::reset() {
    shuttingDown = false;
    explicitProfileRefreshPending = false;

    hardwareSummaryXml.clear();
    localConfigClient.reset();
    updatesSuppressedByAdmin = false;
    hasServiceConfig = false;
    serviceConfigXml.clear();

    icons.reset();
    isFetchingIcons = false;
    hasIconsPrefetched = false;
    catalogueCacheFile.reset();
    unsupportedProducts.clear();
    personalisationClient_.reset();

    pendingProductSession.reset();
    conflictCheckRequests.clear();
}

void GlobalDataProxy::setRefreshTrigger(RefreshTrigger trigger) {
    refreshTrigger = trigger;
    refreshTriggerName = launchSourceName(trigger);
}

void GlobalDataProxy::stampRefreshTimes() { lastRefreshTime = lastRefreshTime2 = lastRefreshTime3 = std::time(nullptr); }

void GlobalDataProxy::advanceRefreshInterval() {
    if (refreshStep_ < kRefreshIntervalSteps.size()) {
        refreshIntervalSeconds = kRefreshIntervalSteps[refreshStep_++];
    } else {
        refreshIntervalSeconds = kDailyRefreshSeconds;
        refreshStep_ = 0;
    }
}

void GlobalDataProxy::resetRefreshSchedule() {
    refreshTrigger = RefreshTrigger::None;
    refreshIntervalSeconds = kDailyRefreshSeconds;
    refreshStep_ = 0;
}

// TODO: getBannerData, with OQTClient::fetchData.

GlobalDataProxy& globalData() { return FacadeWrapper::getInstance().proxy<GlobalDataProxy>(); }

}  // namespace orvane::Pellworth
