#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FeatureContainer.h"
#include "core/IconCache.h"
#include "core/RefreshTrigger.h"
#include "core/UserProfile.h"
#include "framework/Proxy.h"
#include "installer/SystemStatistics.h"

namespace orvane::Pellworth {

struct AnalyticsEventVo;
class OQTClient;
class Q7PrefsClient;
class SingleProductSession;

/// What the whole panel knows of the machine, the user and its own life cycle.
class GlobalDataProxy : public Proxy {
public:
    static constexpr std::string_view kProxyName = "GlobalDataProxy";
    static constexpr std::int64_t kDailyRefreshSeconds = 86400;
    static constexpr int kDefaultLaunchDelayTimeoutMs = 120000;

    /// Forgets what belongs to one load. The features, the profile and the system information stay.
    void reset();
    /// Forgets the refreshes that wait for the last session: a full load does all they would.
    void dropDeferredRefreshes();

    /// Sets `refreshTrigger` and its name.
    void setRefreshTrigger(RefreshTrigger trigger);
    /// Sets the three refresh times to now.
    void stampRefreshTimes();
    /// After a failed periodic refresh: tries again in half an hour, then in an hour, then gives up for the day.
    void advanceRefreshInterval();
    /// After a completed load: no trigger, and the daily interval.
    void resetRefreshSchedule();

    /// The address as the local configuration redirects it. Unchanged until that has been read.
    std::string applyHostRedirections(const std::string& url) const;

    /// The personalised content of the banner; empty when there is none. With `refetch` no cache is used.
    std::string getBannerData(bool refetch);

    // The life cycle.

    bool businessLayerInitialised = false;
    /// A command line has started the first load.
    bool relaunchInputHandled = false;
    bool isSignedIn = false;
    bool explicitSignOut = false;
    /// The container holds the user interface still; launch-time requests wait.
    bool isFrozen = false;
    /// The module is shutting down or the user is signing out, and the sessions have been told to quit.
    bool shuttingDown = false;
    /// `finalize` has been called. Never cleared.
    bool isFinalizing = false;

    // Refreshes.

    RefreshTrigger refreshTrigger = RefreshTrigger::None;
    /// Reported in the analytics events of a refresh; empty for the load that follows a sign-in.
    std::string refreshTriggerName;
    std::int64_t refreshIntervalSeconds = kDailyRefreshSeconds;
    std::time_t lastRefreshTime = std::time(nullptr);
    /// A server notification of a new version counts only when it began after this time.
    std::time_t lastRefreshTime2 = lastRefreshTime;
    /// The same for a server notification of an update.
    std::time_t lastRefreshTime3 = lastRefreshTime;
    /// The start of the last server notification, in milliseconds as text, until it is compared with those times.
    std::string notificationStartTimestamp;
    /// The next load resets all data first.
    bool resetPending = false;
    /// The next load asks for the feature flags first.
    bool featureServiceFetchPending = false;
    /// The container has been asked to refresh the profile, which will start a load.
    bool explicitProfileRefreshPending = false;

    // What waits for the last session to stop and for the load to end, in order of precedence.

    bool refreshPending = false;
    bool updatesRefreshPending = false;
    bool productListRefreshPending = false;

    // The user.

    UserProfile userProfile;
    FeatureContainer features;
    bool showAppsBanner2017 = false;
    bool showAppsBanner2016 = false;
    bool showAppsBanner2015 = false;
    bool showVarnelBanner = false;
    int launchDelayTimeoutMs = kDefaultLaunchDelayTimeoutMs;
    std::string selectedInstallLanguage;
    /// "All" or "Installed", once the user has chosen a tab.
    std::string selectedTabId = "A";

    // The machine and its administrator.

    SystemStatistics systemInfo;
    /// Empty until the interface layer has answered; hardware requirements then count as met.
    std::string hardwareSummaryXml;
    /// The install languages in the order that the operating system prefers.
    std::vector<std::string> osLanguages;
    /// Null until the applet has been pre-processed.
    std::shared_ptr<Q7PrefsClient> localConfigClient;
    bool updatesSuppressedByAdmin = false;
    bool hasServiceConfig = false;
    std::string serviceConfigXml;

    // The catalogue and the product list.

    IconCache icons;
    bool isFetchingIcons = false;
    bool hasIconsPrefetched = false;
    /// Code and version of each product that this system cannot run, with its channel.
    std::map<std::pair<std::string, std::string>, std::string> unsupportedProducts;
    bool showFilterVersionSent = false;
    /// The keys of the products that a desktop notification has announced.
    std::set<std::string> announcedUpdates;
    std::set<std::string> announcedNewApps;

    // The sessions.

    /// The product session that the awaited answer is about.
    std::weak_ptr<SingleProductSession> pendingProductSession;
    /// Keeps alive the analytics events that are sent only when the user answers a dialog.
    std::vector<std::shared_ptr<AnalyticsEventVo>> conflictCheckRequests;
    int conflictQuitThreshold = 5;
    int conflictKillThreshold = 5;

private:
    std::size_t refreshStep_ = 0;
    std::shared_ptr<OQTClient> personalisationClient_;
};

GlobalDataProxy& globalData();

}  // namespace orvane::Pellworth
