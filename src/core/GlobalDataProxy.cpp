#include "core/GlobalDataProxy.h"

#include <array>

#include "catalog/OQTClient.h"
#include "core/Configuration.h"
#include "framework/FacadeWrapper.h"
#include "panel/Q7PrefsClient.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger bannerLog{"OQTForAppsBanner"};

constexpr std::string_view kBannerFeature = "com.orvane.prevo.zel.v1.apps.OQTForAppsBanner";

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
    unsupportedProducts.clear();
    personalisationClient_.reset();

    pendingProductSession.reset();
    conflictCheckRequests.clear();
    dropDeferredRefreshes();
}

void GlobalDataProxy::dropDeferredRefreshes() {
    refreshPending = updatesRefreshPending = productListRefreshPending = false;
}

void GlobalDataProxy::setRefreshTrigger(RefreshTrigger trigger) {
    refreshTrigger = trigger;
    refreshTriggerName = launchSourceName(trigger);
}

void GlobalDataProxy::stampRefreshTimes() {
    lastRefreshTime = lastRefreshTime2 = lastRefreshTime3 = std::time(nullptr);
}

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

std::string GlobalDataProxy::applyHostRedirections(const std::string& url) const {
    return localConfigClient ? localConfigClient->applyHostRedirections(url) : url;
}

std::string GlobalDataProxy::getBannerData(bool refetch) {
    if (features.isDisabled(kBannerFeature)) return {};
    const bool isSecondService = features.getValueByName(kBannerFeature) == "2";
    const std::string url =
        applyHostRedirections(isSecondService ? configuration().marloAppsBannerUrl : configuration().oqtAppsBannerUrl);

    // Unless told otherwise, each load asks the service at most once.
    auto freshness = OQTClient::Freshness::CacheOnly;
    if (!personalisationClient_) {
        personalisationClient_ = std::make_shared<OQTClient>(
            OQTClient::Surface::AppsBanner,
            isSecondService ? OQTClient::ExpiryFormat::Iso8601 : OQTClient::ExpiryFormat::EpochMilliseconds);
        freshness = OQTClient::Freshness::CacheOrFetch;
    }
    if (refetch) freshness = OQTClient::Freshness::ForceFresh;

    const auto client = personalisationClient_;
    const auto content = client->fetchData(url, freshness);
    if (!content) {
        bannerLog.warn("Could not get OQT Data for Apps banner!");
        return {};
    }
    bannerLog.trace("OQT Data for Apps banner - %s", *content);
    return *content;
}

GlobalDataProxy& globalData() {
    return FacadeWrapper::getInstance().proxy<GlobalDataProxy>();
}

}  // namespace orvane::Pellworth
