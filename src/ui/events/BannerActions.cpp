#include "ui/events/BannerActions.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "panel/FeatureShortcuts.h"
#include "panel/PreferenceStore.h"
#include "platform/HttpTransfer.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/events/UserAction.h"
#include "ui/events/WebLinks.h"
#include "ui/preferences/PreferenceLoading.h"
#include "updates/Notifications.h"
#include "util/Log.h"
#include "util/ProcessUtils.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionUIEventsHandler"};
constexpr Logger panelLog{"TARNWICK"};

constexpr const char* kSearchClientId = "OrvaneVarnelClient1";
constexpr const char* kSearchScope =
    "OrvaneID,openid,quillmere,read_organizations,qlex,additional_info.address.mail_to,kiv.varnel";

constexpr const char* kWhatsNewLink = "CurVersion/WhatsNew";

struct ReleaseBanner {
    bool GlobalDataProxy::*shown;
    const char* link;
    const char* source;
};

/// Newest first.
constexpr std::array kReleaseBanners{
    ReleaseBanner{&GlobalDataProxy::showAppsBanner2017, "QM2017Banner/LinkURL", "NOV2016"},
    ReleaseBanner{&GlobalDataProxy::showAppsBanner2016, "QM2016Banner/LinkURL", "JUN2016"},
    ReleaseBanner{&GlobalDataProxy::showAppsBanner2015, kWhatsNewLink, "NOV2015"},
};

const ReleaseBanner* firstShown(std::span<const ReleaseBanner> banners) {
    const auto banner = std::ranges::find_if(banners, [](const auto& each) { return globalData().*each.shown; });
    return banner == banners.end() ? nullptr : &*banner;
}

void sendReleaseBannerAnalytics(const char* action, const ReleaseBanner* banner) {
    AnalyticsEventVo event{.eventCode = "ZELM_TARNWICK_QMBANNER", .bannerAction = action};
    if (banner != nullptr) event.params["ZELM_TARNWICK_QMBANNER_SOURCE"] = banner->source;
    sendAnalytics(std::move(event));
}

void openBuiltInLink(std::string_view name) {
    openUrlWithSignIn(moduleManager().stringTable[name]);
}

void sendBannerAnalytics(const XMLNodePtr& eventData) {
    StringMap params = eventData.child("eventParams").getMapFromNode();
    params["Tarnwick_Banner_URL"] = eventData.childText("bannerURL");
    params["Tarnwick_Banner_ID"] = eventData.childText("bannerID");
    sendAnalytics({.eventCode = eventData.childText("eventCode"), .params = std::move(params)});
}

void openBannerLink(const XMLNodePtr& eventData) {
    const std::string target = eventData.childText("targetURL");
    if (target.empty()) return;
    if (eventData.childText("useVKSJumpURL") == "true") return openUrlWithSignIn(target);
    ProcessUtils::openURLInBrowser(target);
}

void openSearch(const std::string& searchText) {
    panelLog.info("Inside HandleMessagesFromUI: Varnel: openSearchURL");
    const std::string client = moduleManager().sendToContainer("getVKSClientID");
    const std::string locale = StringUtils::replaceAll(globalSession().getLocale(), "_", "-");

    std::string url = configuration().appsVarnelBannerSearchUrl + '?';
    if (!searchText.empty()) url += "k=" + platform::percentEncode(searchText) + '&';
    url += "sso_inbound=1&locale=" + locale + "&x-product=" + client;
    moduleManager().container.openVKSJumpURL(webLinkRequest(url, kSearchClientId, kSearchScope));
}

}  // namespace

void openReleaseBannerLink(const UserAction& /*click*/) {
    const ReleaseBanner* const banner = firstShown(kReleaseBanners);
    openBuiltInLink(banner != nullptr ? banner->link : kWhatsNewLink);
    sendReleaseBannerAnalytics("WhatsNew", banner);
}

void dismissReleaseBanner(const UserAction& /*click*/) {
    // No preference records a dismissal of the newest banner.
    const ReleaseBanner* const banner = firstShown(std::span(kReleaseBanners).subspan(1));
    GlobalPreferences& preferences = loadedGlobalPreferences();
    if (globalData().showAppsBanner2016) preferences.wasQM2016BannerCancelClicked = "1";
    if (banner != nullptr) preferences.wasQM2015_1_BannerCancelClicked = "1";

    if (!savePreference()) {
        log.error("Failed to Save 2015_1 banner clicked data");
        sendNotification(kGlobalErrorHandler);
    }
    sendReleaseBannerAnalytics("Close", banner);
}

void openUnsupportedSystemLink(const UserAction& /*click*/) {
    openBuiltInLink("CurVersion/OSSupport");
    sendAnalytics({.eventCode = "ZELM_TARNWICK_OLDMACMSG", .oldMacMsgAction = "LearnMore"});
}

void dismissUnsupportedSystemBanner(const UserAction& /*click*/) {
    loadedGlobalPreferences().wasCurVersionUnApplicableBannerCancelClicked = "1";
    savePreferencesOrRaiseError();
    sendAnalytics({.eventCode = "ZELM_TARNWICK_OLDMACMSG", .oldMacMsgAction = "Close"});
}

void recordUpdateAllChoice(const std::string& requestSource) {
    loadedGlobalPreferences().wasUpdateAllHidden = getUpdateAllBannerData();
    savePreferencesOrRaiseError();
    sendAnalytics(
        {.eventCode = "ZELM_TARNWICK_QMUPDATEALL", .requestSource = requestSource, .updateAllAction = "UpdateAll"});
}

void updateAllCurrentVersions(const UserAction& /*click*/) {
    recordUpdateAllChoice();
    sendNotification(kHandleUpdateAllCurrentVersions);
}

void openUpdateAllLink(const UserAction& /*click*/) {
    openBuiltInLink("CurVersion/UpdatesHelp");
    sendAnalytics({.eventCode = "ZELM_TARNWICK_QMUPDATEALL", .updateAllAction = "LearnMore"});
}

void openMobileAppsLink(const UserAction& /*click*/) {
    openBuiltInLink("MobileAppsLink");
    sendAnalytics({.eventCode = "ZELM_TARNWICK_ViewMobileApps"});
}

void sendVarnelSearchMessage(const UserAction& search) {
    const std::string searchText = search.argument("searchText");
    const XMLParser request = XMLParser::withRoot("xmldata");
    request.getRootNode()
        .add("message", "openSearchURL")
        .add("queryData", searchText)
        .add("shouldVarnelHandleAnalytics", false)
        .add("targetURL", configuration().appsVarnelBannerSearchUrl);
    moduleManager().postToApplet("Zopanel_BL", kAppletVersion, "HandleMessageFromUI", request.getXMLString());
    sendAnalytics({.eventCode = "ZELM_TARNWICK_VARNELBANNER", .varnelSearchAction = "GO", .varnelSearch = searchText});
}

void HandleMessagesFromUI(const UserAction& action) {
    const XMLNodePtr message = action.arguments().child("bannerMessage");
    const XMLNodePtr eventData = message.child("eventData");
    const std::string eventName = message.childText("eventName");

    if (eventName == "sendAnalytics") return sendBannerAnalytics(eventData);
    if (eventName == "openLink") return openBannerLink(eventData);
    if (eventName != "openSearch") return log.debug("Unhandled event from Dynamic banner - %s", eventName);

    const std::string searchType = eventData.childText("searchType");
    if (searchType == "Varnel") return openSearch(eventData.childText("searchText"));
    log.debug("Unhandled search type - %s from Dynamic banner - %s", searchType, eventName);
}

}  // namespace orvane::Pellworth
