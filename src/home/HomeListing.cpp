#include "home/HomeListing.h"

#include <algorithm>
#include <utility>

#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "home/HomeConfirmation.h"
#include "home/HomePanelStatus.h"
#include "home/HomeProductObject.h"
#include "home/HomeProgress.h"
#include "ui/popups/PendingPopups.h"
#include "ui/popups/PopupXml.h"
#include "util/JsonUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};

constexpr const char* kIncompatible = "incompatible";

/// The array that lists the rows of one mode. Rows of any other mode are in none.
struct Shelf {
    std::string_view mode;
    const char* name;
};

constexpr Shelf kShelves[]{
    {"install", "available_to_install"}, {"uptodate", "installed"}, {"update", "available_updates"},
    {"notApplicable", kIncompatible},    {"service", "services"},
};

Json::Value shelveProducts(const XMLNodeListPtr& rows) {
    log.trace("Inside sendResponseToQMHome. Number of products:%d", rows.size());
    Json::Value listing;
    for (const Shelf& shelf : kShelves) listing[shelf.name] = Json::arrayValue;

    for (const XMLNodePtr& row : rows) {
        std::optional<Json::Value> product = getProductJsonObject(row);
        const auto* const shelf = std::ranges::find(kShelves, row.childText("mode"), &Shelf::mode);
        if (product && shelf != std::end(kShelves)) listing[shelf->name].append(std::move(*product));
    }
    return listing;
}

/// These have no row, because the catalogue has no build of them for this system.
void appendUnsupportedProducts(Json::Value& incompatible) {
    for (const auto& [id, channel] : globalData().unsupportedProducts) {
        Json::Value& product = incompatible.append(Json::objectValue);
        product["qorcode"] = id.first;
        product["version"] = id.second;
        product["whyUnavailble"] = "OSrequirementNotMet";  // The home panel relies on this spelling.
        product["failingList"] = "OS";
    }
}

Json::Value appsPreference() {
    Json::Value preferences;
    preferences["language"] = globalSession().prodPreferences.installLanguage;
    preferences["location"] = globalSession().prodPreferences.installLocation;
    preferences["showNotifications"] = globalSession().globalPreferences.showOSNotification;
    return preferences;
}

/// Whoever it is addressed to. Those that wait behind it are announced in their turn.
void addOpenPopup(const XMLNodePtr& status) {
    const auto popup = shownPopup();
    if (!popup) return;
    if (const XMLNodePtr document = buildPopupXml(*popup)) {
        convertAppsPopupToQMHomePop(status, document, popup->qorCode, popup->version);
    }
}

}  // namespace

void addListing(const XMLNodePtr& status, const XMLNodePtr& productsInfo) {
    log.trace("Inside sendResponseToQMHome. Received RefreshAll command");
    Json::Value listing = shelveProducts(productsInfo.child("objects").children("object"));
    appendUnsupportedProducts(listing[kIncompatible]);
    listing["active_sessions"] = getActiveSessionsListJsonObject();
    listing["appsPreference"] = appsPreference();
    const std::string json = writeJson(listing);

    addOpenPopup(status);
    status.add("status", "loaded")
        .add("command", kListingCommand)
        .add("refreshXMLID", StringUtils::createGUIDString())
        .add("listingDetails", json);

    for (const Shelf& shelf : kShelves) {
        log.trace("Inside sendResponseToQMHome. Number of %s products:%d", shelf.name, listing[shelf.name].size());
    }
    log.trace("Inside sendResponseToQMHome. Response JSON:%s", json);
}

}  // namespace orvane::Pellworth
