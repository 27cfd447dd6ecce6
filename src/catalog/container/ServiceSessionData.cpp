#include "catalog/container/ServiceSessionData.h"

#include "catalog/definition/CatalogueElements.h"
#include "catalog/definition/ProductId.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ServiceSessionData"};

std::string parseServiceIcons(const XMLNodePtr& service) {
    return chooseIconForScreen(service.getNodeListForXQuery(".//serviceIcons/icon"));
}

}  // namespace

void ServiceSessionData::parseServiceXml(const XMLNodePtr& service) {
    code = service.attribute("id");
    version = service.attribute("version");
    sortIndex = service.attribute("sortIndex");
    key = ProductId{code, version}.key();
    displayName = service.childText("displayName");
    type = service.childText("type");
    serviceUrl = service.childText("serviceUrl");
    categories = service.stringValueListForXQuery("categories/category");
    for (const XMLNodePtr& tagline : service.getNodeListForXQuery("serviceTagline/tagLine")) {
        taglines[tagline.attribute("locale")] = tagline.text();
    }

    iconPath = globalData().icons.getCahcedIconPathForAnySize(code, version);
    if (iconPath.empty()) iconPath = parseServiceIcons(service);
    if (iconPath.empty()) {
        log.error("Failed to get the icon for the service: %s and version: %s. Configuration error.", code, version);
    }

    readCustomEntries(service, customEntries);
    const auto lastValueOr = [this](std::string_view entryKey, const std::string& fallback) {
        const auto entry = customEntries.find(entryKey);
        return entry == customEntries.end() || entry->second.empty() ? fallback : entry->second.back();
    };
    ssoEnabled = service.childText("singleSignOn") == "true" || service.text("sso/enabled") == "true";
    targetClientId = lastValueOr("ssoTargetClientId", service.text("sso/targetClientId"));
    targetScope = lastValueOr("ssoTargetScope", service.text("sso/targetScope"));
}

std::string ServiceSessionData::getTaglineForLocale() const {
    auto tagline = taglines.find(globalSession().getLocale());
    if (tagline == taglines.end()) tagline = taglines.find("en_US");
    return tagline == taglines.end() ? std::string() : tagline->second;
}

XMLParser ServiceSessionData::getServiceObjectXml() const {
    XMLParser object = XMLParser::withRoot("object");
    const XMLNodePtr row = object.getRootNode();
    row.add("context", key)
        .add("qorcode", code)
        .add("version", version)
        .add("productVersion", version)
        .add("productName", displayName)
        .add("productIconPath", iconPath)
        .add("sortorder", sortIndex)
        .add("mode", "service")
        .add("launch_url", serviceUrl)
        .add("client_id", targetClientId)
        .add("scope", targetScope);
    if (!globalData().features.isDisabled(FeatureName::kProductTagline))
        row.add("productTagLine", getTaglineForLocale());
    return object;
}

}  // namespace orvane::Pellworth
