#include "catalog/container/ProductsContainer.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "catalog/definition/CatalogueElements.h"
#include "catalog/product/ProductSessionData.h"
#include "catalog/tracker/UpdatesInfoContainer.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "panel/Lookups.h"
#include "panel/Text.h"
#include "panel/Versions.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductsContainer"};
constexpr std::string_view kShowUnsupportedApps = "com.orvane.prevo.zel.v1.apps.showUnsupportedApps";
constexpr std::string_view kDependencyChannel = "sti";

using Definitions = std::vector<std::unique_ptr<ProductDefinition>>;

/// The ways in which one product can be installed on this machine.
struct Candidates {
    Definitions definitions;
    bool refusedForSystemVersion = false;  ///< a platform was passed over because of its system versions
};

/// A compatibility script takes the place of the check of the system version.
bool isJudgedByScript(const XMLNodePtr& product) {
    return !globalData().features.isDisabled(FeatureName::kCheckHardwareRequirements) &&
           product.nodeExistsXQuery("custom-data/custom-entry[@key='compatibilityCheckScript']");
}

bool supportsThisSystemVersion(const XMLNodePtr& platform) {
    const auto ranges = operatingSystemRanges(platform);
    return ranges.empty() || std::ranges::any_of(ranges, [](const std::string& range) {
               return !range.empty() && isOSVersionInRange(range, globalData().systemInfo.osVersionString);
           });
}

bool isNeverInstalled(std::string_view code) {
    return code == "VWRA" || code == "VWRB";
}

/// One definition for each installer type among the platform's language sets. A type that the panel does not know
/// makes one too: the product is listed, and its installation ends as corrupt media.
void addDefinitions(Definitions& definitions, const XMLNodePtr& product, const XMLNodePtr& platform,
                    const ChannelPtr& channel, bool osCompatible) {
    std::set<InstallerType> handled;
    for (const XMLNodePtr& languageSet : platform.children("languageSet")) {
        const InstallerType type = LocalizedProduct::installerTypeOf(languageSet);
        if (!handled.insert(type).second) continue;
        auto definition = std::make_unique<ProductDefinition>();
        if (definition->initWithXML(product, platform, channel, type, osCompatible)) {
            definitions.push_back(std::move(definition));
        }
    }
}

Candidates findCandidates(const ProductId& id, const XMLNodePtr& product, const ChannelPtr& channel) {
    const bool judgedByScript = isJudgedByScript(product);
    if (judgedByScript) {
        log.info("Product: %s, Version : %s compatibilityCheckScript is Present, so will skip the OS Range Check...",
                 id.code, id.version);
    }

    Candidates candidates;
    for (const XMLNodePtr& platform : product.getNodeListForXQuery("platforms/platform")) {
        if (!isPlatformValidOnThisOS(platform.attribute("id"), globalData().systemInfo.is64Bit)) continue;
        const bool osCompatible = judgedByScript || supportsThisSystemVersion(platform);
        if (!osCompatible && !globalData().features.isEnabled(kShowUnsupportedApps)) {
            candidates.refusedForSystemVersion = true;
        } else if (!isNeverInstalled(id.code)) {
            addDefinitions(candidates.definitions, product, platform, channel, osCompatible);
        }
    }
    return candidates;
}

/// 64-bit builds come first; within a platform, QD packages do.
bool comparePlatformPriority(const std::unique_ptr<ProductDefinition>& a, const std::unique_ptr<ProductDefinition>& b) {
    const auto rank = [](const ProductDefinition& definition) {
        return std::pair(StringUtils::toUpper(definition.platform) != "WIN64", !definition.isQDPackage());
    };
    return rank(*a) < rank(*b);
}

ProductPtr makeProduct(Definitions definitions) {
    if (definitions.size() > 1) std::ranges::stable_sort(definitions, comparePlatformPriority);
    auto product = std::make_shared<ProductSessionData>(std::move(definitions.front()));
    std::move(definitions.begin() + 1, definitions.end(), std::back_inserter(product->platformDefinitions));
    return product;
}

DependencyKind dependencyKindIn(std::string_view channelName, const ProductDefinition& definition) {
    if (channelName != kDependencyChannel) return DependencyKind::None;
    return definition.dependencyType == "visible" ? DependencyKind::Visible : DependencyKind::Hidden;
}

}  // namespace

ProductsContainer& catalogProducts() {
    return *globalSession().products;
}

bool isOSVersionInRange(std::string_view range, std::string_view osVersion) {
    if (range.empty()) return true;
    const auto bounds = splitString(range, "-");
    if (bounds.size() == 1) return compareVersions(osVersion, bounds[0]) == 0;
    return compareVersions(osVersion, bounds[0]) >= 0 &&
           (bounds[1].empty() || compareVersions(osVersion, bounds[1]) <= 0);
}

void ProductsContainer::clear() {
    *this = {};
}

void ProductsContainer::parseProductNode(const XMLNodePtr& product, const ChannelPtr& channel) {
    const ProductId id{product.attribute("id"), product.attribute("version")};
    if (id.code == Configuration::kSkippedProductCode) return log.debug("Skipping %s qor code.", id.code);
    if (allProdsQorVersionAndSessionsInfo_.contains(id)) return log.debug("Product already parsed. so skipping it");
    if (product.childText("type") != "Desktop") {
        return log.error("Product: %s, Version : %s is not a desktop product. Skipping it", id.code, id.version);
    }

    Candidates candidates = findCandidates(id, product, channel);
    if (candidates.definitions.empty()) {
        if (candidates.refusedForSystemVersion) globalData().unsupportedProducts[{id.code, id.version}] = channel->name;
        return log.info("The product is not supported on this system - %s", id.code);
    }

    const ProductPtr record = makeProduct(std::move(candidates.definitions));
    log.info("Highest applicable platform for %s is %s", record->definition->displayName, record->definition->platform);
    addProductSession(channel->name, record);
}

void ProductsContainer::addProductSession(std::string_view channelName, const ProductPtr& product) {
    const ProductDefinition& definition = *product->definition;
    if (!allProdsQorVersionAndSessionsInfo_.try_emplace(definition.id(), product).second) return;
    product->dependencyKind = dependencyKindIn(channelName, definition);

    ProductList& versions = versionsByCode_[definition.code];
    const auto firstNotHigher = std::ranges::partition_point(versions, [&](const ProductPtr& other) {
        return compareVersions(other->definition->version, definition.version) > 0;
    });
    versions.insert(firstNotHigher, product);
    raiseHighestVersion(definition);
}

void ProductsContainer::raiseHighestVersion(const ProductDefinition& definition) {
    std::string& highest = highestVersionByCode_.try_emplace(definition.code, definition.version).first->second;
    if (compareVersions(highest, definition.version) < 0) highest = definition.version;
}

void ProductsContainer::updateHighestVersion(const std::string& code) {
    highestVersionByCode_.erase(code);
    for (const ProductPtr& product : getVersions(code)) {
        // A version that only this system cannot run still counts: its row tells the user why.
        if (product->isApplicable() || product->hasEligibilityBit(EligibilityBit::OperatingSystem)) {
            return raiseHighestVersion(*product->definition);
        }
    }
}

void ProductsContainer::createStandAlonePatchProducts(const UpdatesInfoContainer& updates) {
    for (const auto& [channelId, channel] : updates.channelsById()) {
        if (channel.kind == RecommendingProductsInfo::Kind::StandAlonePatch &&
            standAloneChannels_.insert(channelId).second) {
            addStandAlonePatchProduct(channel);
        }
    }
}

void ProductsContainer::addStandAlonePatchProduct(const RecommendingProductsInfo& channel) {
    const auto patch = std::make_shared<ProductSessionData>(std::make_unique<ProductDefinition>());
    patch->definition->displayName = channel.payloadDisplayName;
    patch->updateData.setStandAloneChannel(channel);
    standAlonePatchProducts_.push_back(patch);
}

ProductPtr ProductsContainer::getProductSession(const std::string& code, const std::string& version) const {
    return getProductSession(ProductId{code, version});
}

ProductPtr ProductsContainer::getProductSession(const ProductId& id) const {
    if (id.code.empty()) return nullptr;
    if (id.version.empty()) return getHighestVersionProduct(id.code);

    const auto entry = allProdsQorVersionAndSessionsInfo_.find(id);
    if (entry != allProdsQorVersionAndSessionsInfo_.end()) return entry->second;
    log.warn("Product: %s, Version : %s is not available in allProdsQorVersionAndSessionsInfo", id.code, id.version);
    return nullptr;
}

ProductPtr ProductsContainer::getHighestVersionProduct(const std::string& code) const {
    const auto highest = highestVersionByCode_.find(code);
    return highest == highestVersionByCode_.end() ? nullptr
                                                  : allProdsQorVersionAndSessionsInfo_.at({code, highest->second});
}

bool ProductsContainer::isHighestVersion(const ProductSessionData& product) const {
    const auto highest = highestVersionByCode_.find(product.definition->code);
    return highest != highestVersionByCode_.end() && highest->second == product.definition->version;
}

const ProductList& ProductsContainer::getVersions(const std::string& code) const {
    static const ProductList kNone;
    const auto versions = versionsByCode_.find(code);
    return versions == versionsByCode_.end() ? kNone : versions->second;
}

ProductList ProductsContainer::getVersionsInKeyOrder(const std::string& code) const {
    ProductList versions = getVersions(code);
    std::ranges::sort(versions, {},
                      [](const ProductPtr& product) -> std::string_view { return product->definition->version; });
    return versions;
}

}  // namespace orvane::Pellworth
