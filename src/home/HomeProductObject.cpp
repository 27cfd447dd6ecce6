#include "home/HomeProductObject.h"

#include <vector>

#include "catalog/list/ProductRow.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};

/// A member that holds the text of one of the row's elements.
struct Member {
    const char* key;
    std::string_view element;
    /// The only mode whose rows have it; empty for every mode.
    // NOLINTNEXTLINE(readability-redundant-member-init): rows that leave it out would warn of a missing initializer.
    std::string_view mode = {};
};

// The home panel relies on the spellings.
constexpr Member kMembers[]{
    {"qorcode", "qorcode"},
    {"version", "version"},
    {"base_version", "base_version"},
    {"build_version", "build_version"},
    {"display_name", "productName"},
    {"family_name", "familyName"},
    {"sort_order", "sortorder"},
    {"installer_type", "buildType"},
    {"subheading", "subheading"},
    {"family_subheading", "familySubheading"},
    {"product_page_url", "product_page_url"},
    {"product_whatsnew_url", "product_whatsnew_url"},
    {"product_tutotrial_url", "product_tutotrial_url"},
    {"product_tagline", "productTagLine"},
    {"dependency_type", "dependency_type"},
    {"launch_url", "launch_url", "service"},
    {"client_id", "client_id", "service"},
    {"scope", "scope", "service"},
    {"incompatibility_details", "incompatibility_details", "notApplicable"},
    {"whyUnavailble", "whyUnavailble", "notApplicable"},
    {"failingList", "failingList", "notApplicable"},
    {"update_type", "updateMode", "update"},
};

/// One object for each two items of a packed list; a last item without a partner is dropped.
Json::Value unpackPairs(const std::string& list, const char* firstKey, const char* secondKey) {
    const std::vector<std::string> items = StringUtils::split(list, kListSeparator);
    Json::Value objects = Json::arrayValue;
    for (std::size_t first = 0; first + 1 < items.size(); first += 2) {
        Json::Value& object = objects.append(Json::objectValue);
        object[firstKey] = items[first];
        object[secondKey] = items[first + 1];
    }
    return objects;
}

Json::Value previousVersions(const XMLNodePtr& row) {
    Json::Value versions = unpackPairs(row.childText("previousVersionsLabel"), "branding", "version");
    for (Json::Value& version : versions) version["qorcode"] = row.childText("qorcode");
    return versions;
}

}  // namespace

std::optional<Json::Value> getProductJsonObject(const XMLNodePtr& row) {
    if (row.childText("categories") == "PreviousVersion") {
        log.trace("Inside getProductJsonObject. Ignoring product as category is PreviousVersion");
        return std::nullopt;
    }

    Json::Value product;
    const std::string mode = row.childText("mode");
    for (const Member& member : kMembers) {
        if (member.mode.empty() || member.mode == mode) product[member.key] = row.childText(member.element);
    }

    const std::string isEOL = row.childText("isEOL");
    product["EOL"] = isEOL.empty() ? "false" : isEOL;
    product["launchable"] = StringUtils::toLower(row.childText("isLaunchable"));
    product["uninstallable"] =
        StringUtils::contains(row.childText("manageoptions"), "Uninstall{|}1") ? "true" : "false";
    product["channel"] = "ktr";
    product["hidden"] = "false";
    product["previous_version_data"]["Previous_versions"] = previousVersions(row);
    product["dependencies"] = unpackPairs(row.childText("dependencies"), "qorcode", "baseVersion");
    return product;
}

}  // namespace orvane::Pellworth
