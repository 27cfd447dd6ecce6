/*
 * Fills a catalogue definition from its XML elements and answers questions about it afterwards.
 * initWithXML takes the plain attributes first, then gathers the custom entries of the product and
 * the platform into one map, from which later parse steps read their settings. Some entries hold a
 * small XML or JSON document as text, which is parsed where its content is needed. Lookups of a
 * missing entry give an empty value instead of failing, so each reader decides what absence means.
 */
#include "catalog/definition/ProductDefinition.h"

#include <algorithm>
#include <utility>

#include "catalog/definition/CatalogueElements.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "panel/Text.h"
#include "util/JsonUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

/// The document that a custom entry holds as text; none for most products, which lack the entry.
XMLParser entryDocument(const ProductDefinition& definition, std::string_view key) {
    // An absent entry reads as an empty text and gives an empty parser, so callers test the
    // returned document before they read from it.
    const std::string& value = definition.getCustomEntryValue(key);
    return value.empty() ? XMLParser() : XMLParser::fromString(value);
}

/// The document of a sub-heading has the entry's key as its root.
std::string localizedSubHeading(const ProductDefinition& definition, std::string_view key) {
    const XMLParser entry = entryDocument(definition, key);
    if (!entry) return {};
    const XMLNodePtr data = entry.getRootNode();
    // The flag must be spelled "True" with a capital; "true" gives no heading, and neither does a
    // root element with another name.
    if (data.name() != key || data.childText("enabled") != "True") return {};
    // The type selects the string, so type "Trial" looks up the key that ends in
    // "Subheading_Trial". The entry's value then takes the place of "{0}" in the localized text.
    std::string heading = moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/Subheading_" + data.childText("type"));
    replaceFirst(heading, "{0}", data.childText("value"));
    return heading;
}

std::string parseProductIcons(const XMLNodePtr& product) {
    return chooseIconForScreen(product.getNodeListForXQuery(".//productIcons/icon"));
}

/// A single version is the upper bound.
VersionRange splitVersionRange(std::string_view text) {
    // "20.0-21.5" gives from "20.0" and to "21.5", while "21.5" alone leaves from empty, which
    // means no lower bound.
    const auto bounds = splitString(text, "-");
    return bounds.size() == 1 ? VersionRange{.to = bounds[0]} : VersionRange{bounds[0], bounds[1]};
}

}  // namespace

bool ProductDefinition::initWithXML(const XMLNodePtr& product, const XMLNodePtr& platformNode,
                                    const ChannelPtr& channel, InstallerType type, bool osCompatible) {
    installerType = type;
    systemCompatible = osCompatible;
    // Code and version must be set before chooseIcon, which uses them as the key into the icon
    // cache.
    code = product.attribute("id");
    version = product.attribute("version");
    // Only a starting value: parseLanguageSets replaces it when a matching language set carries
    // its own baseVersion.
    baseVersion = version;
    // parseBaseCompatibleVersion compares against this id, so it has to be set before that step.
    platform = platformNode.attribute("id");
    sortIndex = product.attribute("sortIndex");
    upgradesOlderVersion = product.attribute("upgradesOlderVersion") == "true";
    removeConflicts = product.attribute("removeConflicts") == "true";
    iconPath = chooseIcon(product);
    displayName = product.childText("displayName");
    productInfoPage = product.childText("productInfoPage");
    family = product.childText("family");
    dependencyType = product.childText("dependencyType");

    // The product's entries go in before the platform's, so where both define a key,
    // getCustomEntryValue returns the product's value. Both calls must precede the steps below
    // that look up custom entries, or those steps would find nothing and keep their defaults.
    parseProductCustomData(product);
    parsePlatformCustomData(platformNode);
    parseVisibility();
    checkHardwareRequirements();
    parseSubHeadingData();
    parseFamilySubHeadingData();
    parseFullAppUpdateDialogData();
    parseCurrentVersionUpdateDialogData();
    parseBaseCompatibleVersion();
    populateGroupsInfo(product, *channel);
    parseCategories(product);
    parseSystemCompatibility(platformNode);
    parseReferencedProducts(product);
    // The other fields are already filled when this returns false, so a caller must go by the
    // result and not by whether the fields look complete.
    return parseLanguageSets(platformNode, channel);
}

std::string ProductDefinition::chooseIcon(const XMLNodePtr& product) const {
    // The cached icon wins, then the catalogue icon that suits the screen. Only when both are
    // empty is an error logged and the plain productIcon text used, which may itself be empty.
    std::string icon = globalData().icons.getCahcedIconPathForAnySize(code, version);
    if (icon.empty()) icon = parseProductIcons(product);
    if (!icon.empty()) return icon;

    Logger{"getCahcedIconPathForAnySize"}.error(
        "Failed to get the icon for this product:%s and version:%s.Configuration error. Configuration error.", code,
        version);
    return product.childText("productIcon");
}

void ProductDefinition::parseProductCustomData(const XMLNodePtr& product) {
    readCustomEntries(product, customEntries);

    // "tutorialsPage_en_US" names the page for en_US.
    for (const XMLNodePtr& entry : customEntryElements(product)) {
        // For "tutorialsPage_en_US" the first underscore is at 13, so the prefix is
        // "tutorialsPage" and the rest, from 14 on, is "en_US"; the second underscore stays in the
        // locale. A key without an underscore is stored under its full name "tutorialsPage". A
        // repeated key overwrites the earlier page.
        const std::string key = entry.attribute("key");
        const auto underscore = key.find('_');
        if (std::string_view(key).substr(0, underscore) != "tutorialsPage") continue;
        tutorialsPages[underscore == std::string::npos ? key : key.substr(underscore + 1)] = entry.childText("value");
    }
}

void ProductDefinition::parseVisibility() {
    // Only the exact text "false" hides a product, so a missing entry means shown. The hidden-apps
    // feature affects the list of new apps but not that of previous versions.
    showInNewApps = getCustomEntryValue("showInNewApps") != "false" && !globalData().features.getHiddenApps(code);
    showInPrevVersion = getCustomEntryValue("showInPrevVersion") != "false";
    Logger{"initWithXML"}.trace(
        "Received shouldShowInNewApps = %d and shouldShowInPreviousVersion = %d for product:%s and version:%s",
        showInNewApps, showInPrevVersion, code, version);
}

void ProductDefinition::parseSubHeadingData() {
    subHeading = localizedSubHeading(*this, "subHeadingData");
}

void ProductDefinition::parseFamilySubHeadingData() {
    familySubHeading = localizedSubHeading(*this, "familySubHeadingData");
}

void ProductDefinition::parseFullAppUpdateDialogData() {
    const XMLParser dialog = entryDocument(*this, "FullAppUpdateDialogData");
    // Without the entry the record keeps its defaults, with both flags false and no texts.
    if (!dialog) return;
    fullAppUpdateDialog.doNotShow = dialog.text("//doNotShow") == "true";
    fullAppUpdateDialog.useCurrentVersionUpdateDialogData =
        dialog.text("//useCurrentVersionUpdateDialogData") == "true";
    fullAppUpdateDialog.readTexts(dialog);
}

void ProductDefinition::parseCurrentVersionUpdateDialogData() {
    const XMLParser dialog = entryDocument(*this, "CurrentVersionUpdateDialogData");
    if (!dialog) return;
    // The choices are read before the title is checked, so a product can change the options
    // without overriding the title.
    currentVersionUpdateDialog.readChoices(dialog, CurrentVersionUpdateDialogData::OptionForm::Elements);
    // Leaving here keeps the default titleOverride, whose enabled flag is false.
    if (dialog.text("//titleoverride/enabled") != "true") return;
    currentVersionUpdateDialog.titleOverride = {
        .enabled = true,
        .name = dialog.text("//titleoverride/type/name"),
        .key = dialog.text("//titleoverride/type/glosset-id"),
        .values = dialog.stringValueListForXQuery("//titleoverride/values/value"),
        .installedVersionRange = splitVersionRange(dialog.text("//titleoverride/installed-version-range")),
    };
}

void ProductDefinition::parseBaseCompatibleVersion() {
    const XMLParser versions = entryDocument(*this, "baseCompatibleVersion");
    if (!versions) return;
    for (const XMLNodePtr& platformNode : versions.getNodeListForXQuery("//platforms/platform")) {
        // Bases listed for other platforms are skipped, so the map holds builds for this
        // definition's platform alone.
        if (platformNode.attribute("id") != platform) continue;
        for (const XMLNodePtr& base : platformNode.getNodeListForXQuery(".//BaseVersions/BaseVersion")) {
            // Catalogues write the lowest compatible build as a child or as an attribute.
            std::string lowest = base.childText("value");
            if (lowest.empty()) lowest = base.attribute("value");
            // If an id occurs twice, the later build wins. A base with neither form of value is
            // still recorded, with an empty build.
            baseCompatibleVersions[base.attribute("id")] = std::move(lowest);
        }
    }
}

void ProductDefinition::populateGroupsInfo(const XMLNodePtr& product, const ChannelInfo& channel) {
    groups = StringUtils::split(product.childText("groups"), ",");
    // The flag needs a whole group name to match: a latest group "QM1" is not found in a list that
    // holds only "QM10".
    inCurrentVersionGroup = std::ranges::find(groups, channel.latestVersionGroup) != groups.end();
    if (inCurrentVersionGroup) Logger{"populateGroupsInfo"}.debug(" this product lies in current version group");
}

void ProductDefinition::parseCategories(const XMLNodePtr& product) {
    for (const XMLNodePtr& element : product.getNodeListForXQuery("categories/category")) {
        Category category{element.attribute("sort-order"), element.getNodeFirstChildString()};
        // The default is compared as text like any other order, so a category without one sorts
        // before "20" and after "10". The set drops a category only if both order and name repeat.
        if (category.sortOrder.empty()) category.sortOrder = "100";
        if (!category.name.empty()) categories.insert(std::move(category));
    }
}

void ProductDefinition::parseReferencedProducts(const XMLNodePtr& product) {
    for (const XMLNodePtr& reference : product.getNodeListForXQuery("referencedProducts/referencedProduct")) {
        ProductId referenced{reference.childText("qorCode"), reference.childText("version")};
        // A reference needs both code and version to name a product; one that lacks either is
        // dropped.
        if (referenced.code.empty() || referenced.version.empty()) continue;
        const std::string sequence = reference.attribute("sequence");
        // A missing sequence counts as "POST". Any other text, including "post" in lower case,
        // puts the product in the Pre list. Within each list the document order is kept.
        const bool after = sequence.empty() || sequence == "POST";
        referencedProducts[after ? ReferenceSequence::Post : ReferenceSequence::Pre].push_back(std::move(referenced));
    }
}

const std::vector<std::string>& ProductDefinition::getCustomEntryValues(std::string_view key) const {
    // The static empty vector lets the method return a reference even when the key is missing. A
    // reference to a real entry points into customEntries and lasts only as long as that entry.
    static const std::vector<std::string> kNone;
    const auto entry = customEntries.find(key);
    return entry == customEntries.end() ? kNone : entry->second;
}

const std::string& ProductDefinition::getCustomEntryValue(std::string_view key) const {
    static const std::string kNone;
    const auto& values = getCustomEntryValues(key);
    return values.empty() ? kNone : values.front();
}

bool ProductDefinition::customEntryIs(std::string_view key, std::string_view word) const {
    // Only the stored value is lowered, so the word must be passed in lower case: a stored "TRUE"
    // matches "true", but the word "True" could never match.
    return StringUtils::toLower(getCustomEntryValue(key)) == word;
}

bool ProductDefinition::shouldShowNotice() const {
    // Both spellings switch the notice on; a missing entry leaves it off.
    return customEntryIs("showNotice", "true") || customEntryIs("showNotice", "1");
}

bool ProductDefinition::isVersionDisabled() const {
    return customEntryIs("isVersionDisabled", "true");
}

const std::string& ProductDefinition::getBrandingName() const {
    return getCustomEntryValue("branding_name");
}

const std::string& ProductDefinition::getUiSectionOverride() const {
    return getCustomEntryValue("uiSectionOverride");
}

std::string ProductDefinition::getProductDescriptionTagline() const {
    const std::string& json = getCustomEntryValue("productDescriptionTagline");
    // An absent entry and a text that cannot be parsed both end in an empty tagline.
    const auto document = json.empty() ? std::nullopt : parseJson(json);
    if (!document) return {};

    std::string fallback;
    for (const Json::Value& language : getJsonValueAtPath(*document, "Language")) {
        // The map is a modifiable copy because operator[] adds an empty text for a field the JSON
        // lacks.
        auto tagline = jsonObjectToStringMap(language);
        // An exact locale match ends the search at once, while "en_US" is only remembered, since a
        // better match may still follow. With locale "de_DE" and entries en_US, de_DE, the second
        // is returned; with "fr_FR" the first is.
        if (tagline["locale"] == globalSession().getLocale()) return tagline["value"];
        if (tagline["locale"] == "en_US") fallback = tagline["value"];
    }
    return fallback;
}

void ProductDefinition::writeCategoriesXml(const XMLNodePtr& row) const {
    // The element is added even when there are no categories. Its children follow the order of the
    // set.
    const XMLNodePtr list = row.addChildToNode("categories");
    for (const Category& category : categories) {
        list.addChildToNode("category", category.name).addAttributeToNode("sortOrder", category.sortOrder);
    }
}

}  // namespace orvane::Pellworth
