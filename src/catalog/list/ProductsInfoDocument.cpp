#include "catalog/list/ProductsInfoDocument.h"

#include <utility>

#include "catalog/container/ServicesContainer.h"
#include "catalog/definition/ChannelInfo.h"
#include "catalog/definition/ProductDefinition.h"
#include "catalog/list/Banners.h"
#include "catalog/list/PreviousVersions.h"
#include "catalog/list/ProductRow.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "panel/FeatureShortcuts.h"
#include "panel/Text.h"
#include "sessions/AllSessionsDataProxy.h"
#include "updates/UpdateAllRequest.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"RefreshProductsArrayListCommand"};

void writeAction(const XMLNodePtr& root, ProductListRefreshFlags flags) {
    const XMLNodePtr action =
        root.addChildToNode("actionDetails").addChildToNode(flags.fullRefresh ? "RefreshAll" : "UpdateProducts");
    if (!flags.fullRefresh || !flags.fullAppsRefresh) return;

    action.add("fullAppsRefresh", true);
    if (const XMLParser features = XMLParser::fromString(globalData().features.getResponseXml())) {
        root.addCopyOf(features.getRootNode());
    }
    root.add("UIPreferences", globalSession().globalPreferences.UIPreferences);
}

std::string localizedCategoryName(const ChannelInfo& channel, const std::string& category) {
    const auto& names = channel.localizedCategoryNames;
    auto found = names.find({globalSession().getLocale(), category});
    if (found == names.end()) found = names.find({"en_US", category});
    return found == names.end() ? std::string() : found->second;
}

void writeCategories(const XMLNodePtr& categories) {
    if (globalSession().channels.empty()) return;
    const ChannelInfo& channel = *globalSession().channels.begin()->second;
    for (const auto& [name, filterOrder] : channel.categoryFilterOrders) {
        const XMLNodePtr category = categories.addChildToNode("category", localizedCategoryName(channel, name));
        if (!name.empty()) category.addAttributeToNode("name", name);
        if (!filterOrder.empty()) category.addAttributeToNode("filterOrder", filterOrder);
    }
}

void writePreviousVersionObjects(const XMLNodePtr& objects, const std::map<std::string, PreviousVersions>& dropDowns) {
    log.debug("Preparing object xml for previous Versions");
    for (const auto& [code, dropDown] : dropDowns) dropDown.writeOwnRow(objects);
}

/// Writes "subsectionInstalledCount" and "objects". Returns whether a row offers an update of a current version.
bool writeRows(const XMLNodePtr& root, const ProductSections& sections, bool includeBusy) {
    const XMLNodePtr installedCounts = root.addChildToNode("subsectionInstalledCount");
    const XMLNodePtr objects = root.addChildToNode("objects");
    const auto dropDowns = collectPreviousVersions(globalSession().products->versionsByCode());

    bool currentVersionUpdateListed = false;
    for (const auto& [section, products] : sections) {
        int installed = 0;
        for (const ProductPtr& product : products) {
            const bool busy = product->isBusy || product->olderVersionBusy;
            if (busy && !includeBusy) continue;

            product->registerUnseenUpdate();
            const XMLNodePtr row = getProductObjectXml(*product, objects, section);
            if (const auto dropDown = dropDowns.find(product->definition->code); dropDown != dropDowns.end()) {
                dropDown->second.addToRow(*product, row);
            }
            if (!busy && product->uiSubsection == kInstalledSubsection) ++installed;
            currentVersionUpdateListed |=
                section == kCurrentVersionSection && product->uiSubsection == kUpdatesSubsection;
        }
        installedCounts.add(section, installed);
    }

    writePreviousVersionObjects(objects, dropDowns);
    for (const ServicePtr& service : globalSession().services->getLatestServices()) {
        objects.addCopyOf(service->getServiceObjectXml().getRootNode());
    }
    return currentVersionUpdateListed;
}

void writeUpdateAllRow(const XMLNodePtr& row, bool currentVersionUpdateListed) {
    VostrelBLManager& manager = moduleManager();
    const bool visible = currentVersionUpdateListed && isUpdateAllBannerEnabled() &&
                         getUpdateAllBannerData() != globalSession().globalPreferences.wasUpdateAllHidden;
    std::string title =
        manager.getLocalizedString("$$$/ZELM/Tarnwick/UpdateAll/TitleText=Update all my apps to QM ({0})");
    replaceFirst(title, "{0}", globalSession().getCurrentChannelString());

    row.add("isVisible", visible)
        .add("titleText", title)
        .add("buttonText", manager.getLocalizedString("$$$/ZELM/Tarnwick/UpdateAll/ButtonText=Update All"))
        .add("linkText", manager.getLocalizedString("$$$/ZELM/Tarnwick/UpdateAll/LinkText=Learn More About Updating"))
        .add("buttonMessage", "updateAllQM2015ButtonClicked")
        .add("linkMessage", "updateAllQM2015LearnMoreClicked");
}

void writeProcessingSections(const XMLNodePtr& sections) {
    const auto write = [&](std::string_view name, UpdateAllKind kind) {
        sections.addChildToNode("section")
            .add("sub_section_name", kUpdatesSubsection)
            .add("section_name", name)
            .add("enable", allSessions().isUpdatingAll(kind));
    };
    write(kCurrentVersionSection, UpdateAllKind::CurrentVersions);
    write(kPreviousVersionSection, UpdateAllKind::PreviousVersions);
    write("qd-updates", UpdateAllKind::QDPatches);
}

}  // namespace

XMLNodePtr buildProductsInfoDocument(const ProductSections& sections, ProductListRefreshFlags flags) {
    XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("productsInfo");
    root.add("databaseInfo");
    if (!std::exchange(globalData().showFilterVersionSent, true)) root.add("showFilterVersion");
    writeAction(root, flags);
    if (!isDynamicBannerEnabled()) writeBanner(root.addChildToNode("bannerInfo"));
    writeCategories(root.addChildToNode("categoriesInfo"));
    const bool currentVersionUpdateListed = writeRows(root, sections, /*includeBusy=*/flags.fullRefresh);
    writeUpdateAllRow(root.addChildToNode("updateAllRow"), currentVersionUpdateListed);
    writeProcessingSections(root.addChildToNode("processingSections"));
    return root;
}

}  // namespace orvane::Pellworth
