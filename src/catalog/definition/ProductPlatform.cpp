// What a definition takes from its `platform` element: the language sets, and where they are installed.

#include <algorithm>
#include <array>

#include "catalog/definition/CatalogueElements.h"
#include "catalog/definition/ProductDefinition.h"
#include "core/CommandLineProxy.h"
#include "installer/database/TVBDBInterface.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using LanguageSets = std::vector<std::unique_ptr<LocalizedProduct>>;

/// All the sets of a media product are one installation, which is asked about with all their codes at once.
std::vector<std::string> mediaLaunchPaths(const LanguageSets& sets) {
    std::string firstCode;
    std::set<std::string> furtherCodes;
    for (const auto& set : sets) {
        // The first non-empty code leads and differing ones are collected once each: codes A, A,
        // B, with C as an additional code, give A as the first and {B, C} as the further codes.
        if (firstCode.empty()) firstCode = set->productCode;
        if (set->productCode != firstCode) furtherCodes.insert(set->productCode);
        furtherCodes.insert(set->additionalProductCodes.begin(), set->additionalProductCodes.end());
    }
    // With no code at all there is nothing to ask about, so the result is an empty list and not a
    // list with an empty path.
    if (firstCode.empty() && furtherCodes.empty()) return {};
    return {LocalizedProduct::getLaunchPathForPLOVProductCodes(firstCode, {furtherCodes.begin(), furtherCodes.end()})};
}

std::vector<std::string> packageLaunchPaths(const LanguageSets& sets) {
    // Language sets often share one package; the set of four-part keys makes sure each distinct
    // package is resolved once.
    std::set<std::array<std::string, 4>> packages;
    for (const auto& set : sets) packages.insert({set->packageCode, set->bundleId, set->bundleVersion, set->fileType});

    std::vector<std::string> paths;
    paths.reserve(packages.size());
    for (const auto& [packageCode, bundleId, bundleVersion, fileType] : packages) {
        paths.push_back(resolveInstallLocation(packageCode, bundleId, bundleVersion, fileType));
    }
    return paths;
}

bool appendUniqueAppInfo(std::vector<AppInfoEntry>& entries, const AppInfoEntry& entry) {
    // An empty path is never appended here, and a path already in the list is refused whichever
    // product put it there.
    const bool isNew = !entry.appLaunchPath.empty() &&
                       std::ranges::find(entries, entry.appLaunchPath, &AppInfoEntry::appLaunchPath) == entries.end();
    if (isNew) entries.push_back(entry);
    return isNew;
}

}  // namespace

void ProductDefinition::parsePlatformCustomData(const XMLNodePtr& platformNode) {
    // Appends to the map that parseProductCustomData has already filled, so it must run second for
    // the product's values to stay in front.
    readCustomEntries(platformNode, customEntries);
}

void ProductDefinition::parseSystemCompatibility(const XMLNodePtr& platformNode) {
    for (const std::string& range : operatingSystemRanges(platformNode)) {
        // "10.0-11.0" gives "10.0", and a range without a dash is taken whole. With several
        // non-empty ranges the last one decides.
        if (!range.empty()) minOsVersion = range.substr(0, range.find('-'));
    }
}

bool ProductDefinition::parseLanguageSets(const XMLNodePtr& platformNode, const ChannelPtr& channel) {
    suiteType = platformNode.attribute("suiteType");
    for (const XMLNodePtr& element : platformNode.children("languageSet")) {
        // Relies on installerType, which initWithXML sets beforehand. Sets of other installer
        // types leave no trace in the definition.
        if (LocalizedProduct::installerTypeOf(element) != installerType) continue;
        // Each set is held by pointer, so its address stays the same while the vector grows;
        // languageSets keeps raw pointers to these objects.
        localizedProducts.push_back(std::make_unique<LocalizedProduct>(*this));
        localizedProducts.back()->parseLanguageSetAttributes(element, channel);

        // A missing attribute keeps the value so far, so the last matching set that has the
        // attribute wins. For baseVersion the first value is the product's version.
        baseVersion = element.findAttribute("baseVersion").value_or(baseVersion);
        productVersion = element.findAttribute("productVersion").value_or(productVersion);
        uwpProduct = element.findAttribute("uwpProduct").value_or(uwpProduct);
    }
    return !localizedProducts.empty();
}

LocalizedProduct* ProductDefinition::getLocalizedProductForLocale(std::string_view locale, bool exactOnly) const {
    // With exactOnly the search for "mul" is skipped and the end iterator stands for "no
    // fallback", which makes the last line return null.
    const auto multiLanguage = exactOnly ? languageSets.end() : languageSets.find(kMultiLanguage);
    if (multiLanguage != languageSets.end()) {
        Logger{"getLocalizedProductForLocale"}.debug(
            "product %s  is available in mul language. Hence %s is applicable.", displayName, locale);
    }
    // A set of the locale's own takes precedence over the "mul" set.
    if (const auto own = languageSets.find(locale); own != languageSets.end()) return own->second;
    return multiLanguage == languageSets.end() ? nullptr : multiLanguage->second;
}

bool ProductDefinition::hasMulLanguageSet() const {
    return languageSets.contains(kMultiLanguage);
}

void ProductDefinition::shareMulLanguageSet(const std::set<std::string>& locales) {
    const auto multiLanguage = languageSets.find(kMultiLanguage);
    if (multiLanguage == languageSets.end()) return;
    // Replaces any set already stored under such a locale. Ownership does not change: several keys
    // now lead to one object in localizedProducts. Adding keys to a map leaves the iterator valid.
    for (const std::string& locale : locales) languageSets[locale] = multiLanguage->second;
}

std::string ProductDefinition::languageForInstallerLibrary(const std::string& language) const {
    // The empty text stands for any language; it is returned for a "mul" product and for every
    // product in the ZylUpdater launch mode.
    return hasMulLanguageSet() || commandLine().launchMode() == LaunchMode::ZylUpdater ? std::string() : language;
}

bool ProductDefinition::isUwpProduct() const {
    return StringUtils::toLower(uwpProduct) == "true";
}

int ProductDefinition::appendAppInfoEntries(std::vector<AppInfoEntry>& entries) const {
    AppInfoEntry entry{.version = version, .attributes = {{"displayName", displayName}}};
    int appended = 0;
    for (std::string& path : findLaunchPaths()) {
        // The one entry is reused for all paths, since appendUniqueAppInfo stores a copy and only
        // the path differs.
        entry.appLaunchPath = std::move(path);
        if (appendUniqueAppInfo(entries, entry)) ++appended;
    }
    if (appended > 0) return appended;
    // Reached when no path was new. The entry then carries the last path tried, even one already
    // listed, or an empty path if there was none, so the product still appears in the answer.
    entries.push_back(std::move(entry));
    return 1;
}

std::vector<std::string> ProductDefinition::findLaunchPaths() const {
    // A QD package has one path, looked up by product and platform in the installer database and
    // not through its language sets.
    if (isQDPackage()) return {TVBDBInterface().getProductLaunchPath(code, version, platform)};
    return installerType == InstallerType::PLOV ? mediaLaunchPaths(localizedProducts)
                                                : packageLaunchPaths(localizedProducts);
}

}  // namespace orvane::Pellworth
