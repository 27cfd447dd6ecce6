/*
 * Writes the banner data for the apps panel as XML. writeBanner picks at most one built-in banner
 * from global flags and the user's dismissals. writeDynamicBanner supplies the address of a banner
 * page together with platform, profile and feature data, and nests the built-in choice as a
 * fallback. Texts come from the localized string table, and the state is read anew on each call.
 */
#include "catalog/list/Banners.h"

#include <array>
#include <ctime>

#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/ScreenInfoProxy.h"
#include "host/VostrelBLManager.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

// Serves both as the switch for the dynamic banner and as the key under which its address is
// stored.
constexpr std::string_view kDynamicBannerFeature = "com.orvane.prevo.zel.v1.apps.dynamicBannerURL";

/// The announcement of one release.
struct ReleaseBanner {
    std::string_view style;
    std::string_view headerKey;
    std::string_view bodyKey;
    std::string_view linkKey;
    // Pointers to members let the table be constant while the flags themselves are read from the
    // live global objects in isDue.
    bool GlobalDataProxy::*wanted;
    /// Null for one that cannot be dismissed.
    std::string GlobalPreferences::*dismissed;
};

// In order of precedence.
constexpr std::array kReleaseBanners{
    ReleaseBanner{"QM2017", "QM2017Banner/HeaderText", "QM2017Banner/BodyText", "QM2017Banner/LinkText",
                  &GlobalDataProxy::showAppsBanner2017, nullptr},
    ReleaseBanner{"QM2016", "QM2016Banner/HeaderText", "QM2016Banner/BodyText", "QM2016Banner/LinkText",
                  &GlobalDataProxy::showAppsBanner2016, &GlobalPreferences::wasQM2016BannerCancelClicked},
    ReleaseBanner{"QM2015_1", "QM2015_1Banner/HeaderText", "QM2015_1Banner/BodyText", "QM2015_1Banner/LinkText",
                  &GlobalDataProxy::showAppsBanner2015, &GlobalPreferences::wasQM2015_1_BannerCancelClicked},
};

bool isDue(const ReleaseBanner& release) {
    // Only a stored "0" means not yet dismissed; any other text, even an empty one, suppresses the
    // banner. The null test must come first, because a null member pointer cannot be applied.
    return globalData().*release.wanted &&
           (release.dismissed == nullptr || globalSession().globalPreferences.*release.dismissed == "0");
}

void writeVarnelBanner(const XMLNodePtr& banner) {
    banner.add("isVisible", true)
        .add("bannerStyle", "Varnel")
        .add("headerText", "Orvane Varnel")
        .add("bodyText", moduleManager().stringTable["VarnelBanner/BodyText"])
        .add("bannerSearchTriggered", "varnelPanelSearchTriggered");
}

void writeReleaseBanner(const XMLNodePtr& banner, const ReleaseBanner& release) {
    const LocalizedStringTable& texts = moduleManager().stringTable;
    banner.add("isVisible", true)
        .add("bannerStyle", release.style)
        .add("headerText", texts[release.headerKey])
        .add("bodyText", texts[release.bodyKey])
        .add("link", texts[release.linkKey])
        .add("bannerStyleLinkMessage", "QM2015_1_BannerClicked");
    // Without this message the banner offers no dismissal, as with QM2017, whose table entry has a
    // null pointer.
    if (release.dismissed != nullptr) banner.add("bannerCancelClickMessage", "QM2015_1_BannerCancelClicked");
}

/// The time in the address keeps the user interface from showing a cached page.
std::string bannerUrl() {
    std::string url = globalData().features.getValueByName(kDynamicBannerFeature);
    if (url.empty()) return url;
    // An address that already has a query, such as "page?x=1", gets "&t=" and the seconds since
    // the epoch; a plain "page" gets "?t=". Two calls within one second give the same address.
    return url + (url.find('?') == std::string::npos ? "?t=" : "&t=") + std::to_string(std::time(nullptr));
}

void writePlatformData(const XMLNodePtr& platform) {
    const SystemStatistics& system = globalData().systemInfo;
    platform.add("OSName", system.isWindows ? "windows" : "mac")
        .add("OSVersion", system.osVersionString)
        .add("OSServicePackVersion", system.osServicePack)
        .add("OSBitness", system.is64Bit ? "64-bit" : "32-bit")
        .add("OSLocale", globalSession().getLocale())
        .add("isHiDPI", screenInfo().isHighDpi);
}

void addDocument(const XMLNodePtr& parent, const std::string& xml) {
    // Text that does not parse adds nothing. The root is copied because the parsed document ends
    // with this statement.
    if (const XMLParser document = XMLParser::fromString(xml)) parent.addCopyOf(document.getRootNode());
}

}  // namespace

bool isDynamicBannerEnabled() {
    return globalData().features.isEnabled(kDynamicBannerFeature);
}

void writeBanner(const XMLNodePtr& banner) {
    // The Varnel banner outranks every release banner, and this function does not check for a
    // dismissal.
    if (globalData().showVarnelBanner) return writeVarnelBanner(banner);
    for (const ReleaseBanner& release : kReleaseBanners) {
        // The first due release ends the search, so with 2017 and 2016 both due only 2017 is
        // written.
        if (isDue(release)) return writeReleaseBanner(banner, release);
    }
    // The absence of a banner is written out explicitly, so the element still carries isVisible.
    banner.add("isVisible", false);
}

void writeDynamicBanner(const XMLNodePtr& bannerInfo) {
    GlobalDataProxy& data = globalData();
    if (isDynamicBannerEnabled()) bannerInfo.add("bannerURL", bannerUrl());
    writePlatformData(bannerInfo.addChildToNode("platformData"));
    addDocument(bannerInfo, data.userProfile.profileXml);
    addDocument(bannerInfo, data.features.getResponseXml());

    // Only a refresh started by a broadcast passes true to getBannerData; other triggers pass
    // false.
    const bool refetch = data.refreshTriggerName == launchSourceName(RefreshTrigger::Broadcast);
    if (const std::string content = data.getBannerData(refetch); !content.empty()) bannerInfo.add("oqtData", content);
    // Written even when the dynamic banner is enabled, so a built-in choice is there in either
    // case.
    writeBanner(bannerInfo.addChildToNode("fallbackBannerInfo"));
}

}  // namespace orvane::Pellworth
