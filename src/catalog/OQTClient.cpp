#include "catalog/OQTClient.h"

#include <boost/regex.hpp>
#include <json/value.h>

#include <chrono>
#include <ctime>

#include "host/VostrelBLManager.h"
#include "util/FileUtils.h"
#include "util/JsonUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/SystemUtils.h"
#include "util/http/HTTPConnector.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"OQTClient"};

constexpr int kTimeoutSeconds = 30;

using Surface = OQTClient::Surface;

const char* getSurfaceName(Surface surface) {
    return surface == Surface::AppsBanner ? "APPS_BANNER" : "ZEL_PANELS_DATA";
}

const ContainerClient& containerClient() {
    return moduleManager().container.client;
}

/// A profile without a user id has the folder that all such profiles share.
std::optional<std::string> getCacheFolder(const std::string& userId, Surface surface) {
    const std::string folder =
        FileUtils::appendPath(FileUtils::getLocalAppDataMakerFolder(), "Prevo", "Personalization");
    const auto userFolder = userId.empty() ? folder : FileUtils::appendCheckedName(folder, userId);
    if (!userFolder) return std::nullopt;
    return FileUtils::appendPath(*userFolder, surface == Surface::AppsBanner ? "AppsBanner" : "PanelData");
}

/// Seconds since 1970 of a text such as "2030-01-31T10:00:00.5+02:00". The fraction and the offset are optional.
std::optional<std::int64_t> parseIso8601(const std::string& text) {
    enum Field { Year = 1, Month, Day, Hour, Minute, Second, OffsetSign, OffsetHours, OffsetMinutes };
    static const boost::regex kPattern(
        R"((\d{4})-(\d\d?)-(\d\d?)T(\d\d?):(\d\d?):(\d\d?)(?:\.\d+)?(?:Z|([+-])(\d\d?)(?::?(\d\d))?)?)");
    boost::smatch match;
    if (!boost::regex_match(text, match, kPattern)) return std::nullopt;

    using namespace std::chrono;
    const auto number = [&](Field field) { return StringUtils::stringToInt(match[field].str()); };
    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    if (!date.ok()) return std::nullopt;

    const sys_seconds local = sys_days(date) + hours(number(Hour)) + minutes(number(Minute)) + seconds(number(Second));
    const seconds offset = hours(number(OffsetHours)) + minutes(number(OffsetMinutes));
    return (match[OffsetSign] == "-" ? local + offset : local - offset).time_since_epoch().count();
}

HttpRequestInfo newRequest(std::string_view url) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (url.starts_with(scheme)) url.remove_prefix(scheme.size());
    }
    const size_t slash = url.find('/');
    const bool hasPath = slash != std::string_view::npos;
    return {.server = std::string(url.substr(0, hasPath ? slash : url.find('?'))),
            .objectPath = hasPath ? std::string(url.substr(slash)) : std::string(),
            .method = "POST",
            .headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
            .timeoutSeconds = kTimeoutSeconds};
}

void sendErrorAnalytics(HttpResult result, const std::string& url, Surface surface) {
    const XMLNodePtr event = XMLNodePtr::createNodeWithNameAndValue("event");
    const XMLNodePtr params = event.add("eventCode", "ZELM_OQT_ERROR").addChildToNode("eventParamData");
    params.addChildToNode("eventParam", url).addAttributeToNode("name", "OQT_Endpoint_URL");
    params.addChildToNode("eventParam", static_cast<int>(result)).addAttributeToNode("name", "Error_Code");
    params.addChildToNode("eventParam", getSurfaceName(surface)).addAttributeToNode("name", "Personalized_Item");
    moduleManager().sendToApplet("Analytics_CoreExt", kAppletVersion, "zelm.analytics.zvn.sendEvent",
                                 event.getXMLStringOfNode());
}

}  // namespace

OQTClient::OQTClient(Surface surface, ExpiryFormat expiryFormat, std::set<std::string> surfaceIds)
    : surface_(surface), expiryFormat_(expiryFormat), surfaceIds_(std::move(surfaceIds)) {
    const XMLParser profile = XMLParser::fromString(containerClient().getUserProfileXml());
    if (const auto folder = getCacheFolder(profile ? profile.text("//profileData/UserID") : "", surface)) {
        cacheFile_.emplace(*folder);
    }
}

std::optional<std::string> OQTClient::fetchData(const std::string& url, Freshness freshness) const {
    if (freshness != Freshness::ForceFresh) {
        std::string cached = cacheFile_ ? cacheFile_->read() : std::string();
        if (readCachedData(cached)) return cached;
    }
    if (freshness == Freshness::CacheOnly) return std::nullopt;

    log.info("Fetching Fresh Data from OQT.");
    return requestAndCache(url);
}

bool OQTClient::hasExpired(const std::string& expiry, ExpiryFormat format, std::int64_t now) {
    if (format == ExpiryFormat::EpochMilliseconds) return now > StringUtils::stringToInt64(expiry) / 1000;
    const std::optional<std::int64_t> instant = parseIso8601(expiry);
    return !instant || *instant < now;
}

bool OQTClient::readCachedData(const std::string& cached) const {
    if (cached.empty()) {
        log.info("OQT data cache is empty.");
        return false;
    }
    const std::optional<Json::Value> reply = parseJson(cached);
    if (!reply) {
        log.warn("Parsing failed for cached OQT data - %s", cached);
        return false;
    }
    if (hasExpired(jsonValueToWString(*reply, "expirationDTS").value_or(""), expiryFormat_, std::time(nullptr))) {
        log.info("Cached OQT data has expired.");
        return false;
    }
    return true;
}

std::optional<std::string> OQTClient::requestAndCache(const std::string& url) const {
    std::string reply = postRequest(url);
    if (reply.empty()) return std::nullopt;
    if (cacheFile_) cacheFile_->write(reply);
    return reply;
}

std::string OQTClient::postRequest(const std::string& url) const {
    HttpRequestInfo request = newRequest(url);
    request.headers["x-api-key"] = moduleManager().sendToApplet("Q7Container_BL", kAppletVersion, "getVKSClientID");

    const std::string profileXml = containerClient().getUserProfileXml();
    if (profileXml.empty()) log.warn("Not making OQT service call as we couldn't get User profile!");
    const XMLParser profile = XMLParser::fromString(profileXml);
    if (!profile) return {};
    request.headers["Authorization"] = "Bearer " + profile.text("//profileData/AccessToken");
    request.body = buildRequestBody(profile);

    HTTPConnector connector;
    if (const auto credentials = containerClient().getProxyCredentials(); credentials && !credentials->user.empty()) {
        connector.setProxyCredentials(credentials->user, credentials->password);
    }
    const HttpResponse response = connector.HttpSend(request);
    if (response.result != HttpResult::Success) {
        log.warn("OQT service call failed, HTTPConnector error code - %d!", response.result);
        sendErrorAnalytics(response.result, url, surface_);
        return {};
    }
    log.trace("Response from OQT service - %s", response.body);
    return response.body;
}

std::string OQTClient::buildRequestBody(const XMLParser& profile) const {
    Json::Value body;
    body["clientCode"] = "ZELM";
    body["contextualParams"]["clientLanguage"] = SystemUtils::getUILocale();
    body["contextualParams"]["countryCode"] = profile.text("//profileData/CountryCode");
    if (surface_ == Surface::AppsBanner) {
        body["surfaceID"] = "ZELM_TARNWICK";
    } else {
        for (const std::string& id : surfaceIds_) body["surfaceID"].append(id);
    }
    return writeJson(body);
}

}  // namespace orvane::Pellworth
