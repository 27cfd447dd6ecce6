#include "catalog/list/ProductRow.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/definition/ProductDefinition.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/RequestSource.h"
#include "host/VostrelBLManager.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionData"};

std::string_view chooseSubsection(const ProductSessionData& product) {
    const bool hasUpdate = product.replacesInstalledVersion || product.installState == InstallState::UpdateAvailable;
    // A busy row moves to the installed ones, unless what it offered an update for is being removed.
    const bool movesWhileBusy = product.isBusy && !(hasUpdate && product.uninstallRequested);
    if (product.installState == InstallState::Installed || movesWhileBusy) return kInstalledSubsection;
    return hasUpdate || product.updatesInstalledVersion ? kUpdatesSubsection : std::string_view();
}

bool isLaunchable(const ProductSessionData& product) {
    if (globalData().features.isDisabled(FeatureId::LaunchApp)) return false;
    const bool atRest = product.hasViewMode(ViewModeId::Installed) || product.hasViewMode(ViewModeId::Update) ||
                        product.hasViewMode(ViewModeId::InstallComplete) || product.hasViewMode(ViewModeId::Error);
    return (atRest && !product.launchPath.empty()) || product.definition->isUwpProduct();
}

const char* manageOptions(const ProductSessionData& product) {
    return product.isUninstallable ? "Uninstall{|}1" : "UninstallUnavailable{|}0";
}

/// Writes the children of one row, group by group.
class RowWriter {
public:
    RowWriter(ProductSessionData& product, const XMLNodePtr& row)
        : product_(product), definition_(*product.definition), row_(row) {}

    void write(std::string_view section) const {
        writeIdentity();
        if (!section.empty()) writePlacement(section);
        writeDependencies();
        if (!product_.isApplicable()) writeWhyUnavailable();
        if (!definition_.showInNewApps) row_.add("isEOL", true);
        writeLink();
        if (const auto mode = product_.viewMode) mode->writeModeAttributes(row_);
        if (product_.hasViewMode(ViewModeId::Update)) writeUpdateMode();
        if (product_.installState == InstallState::UpdateAvailable) writeAvailableUpdate();
        if (product_.replacesInstalledVersion) writeAppUpdate();
        if (product_.isInstalledOrUpdatable()) writeInstalled();
        if (product_.installState == InstallState::Installed && hasPatchForNewerSystem()) row_.add("showWarning", true);
    }

private:
    void writeIdentity() const {
        row_.add("context", product_.key)
            .add("qorcode", definition_.code)
            .add("version", definition_.version)
            .add("base_version", definition_.baseVersion)
            .add("build_version", definition_.productVersion)
            .add("command", product_.getCurrentAction())
            .add("familyName", definition_.family)
            .add("isMoreInfoLinkAvailable", !definition_.productInfoPage.empty())
            .add("isWhatsNewLinkAvailable", !definition_.getProductWhatsNewPage().empty())
            .add("isTutorialsLinkAvailable", !definition_.tutorialsPage.empty())
            .add("product_tutotrial_url", definition_.tutorialsPage)  // The UI relies on this spelling.
            .add("product_whatsnew_url", definition_.getProductWhatsNewPage())
            .add("product_page_url", definition_.productInfoPage);
        if (const LocalizedProduct* languageSet = product_.localizedProduct) {
            row_.add("installerType", languageSet->installerType == InstallerType::QDPackage ? "QD" : "non-QD");
        }
    }

    void writePlacement(std::string_view section) const {
        product_.uiSubsection = chooseSubsection(product_);
        row_.add("section", section)
            .add("subSection", product_.uiSubsection)
            .add("productName", definition_.displayName);
        row_.addUnlessEmpty("subheading", definition_.subHeading);
        row_.add("productVersion", definition_.version)
            .add("productIconPath", definition_.iconPath)
            .add("sortorder", definition_.sortIndex)
            .add("buildType", getPackageTypeName(definition_.installerType));
        if (!globalData().features.isDisabled(FeatureName::kProductTagline)) {
            row_.add("productTagLine", definition_.getProductDescriptionTagline());
        }
        if (const std::string& other = definition_.getUiSectionOverride(); !other.empty())
            row_.add("sectionOverride", other);
        definition_.writeCategoriesXml(row_);
    }

    void writeDependencies() const {
        if (product_.localizedProduct == nullptr || product_.localizedProduct->dependencies.empty()) return;
        std::vector<std::string> entries;
        for (const auto& [code, baseVersion] : product_.localizedProduct->dependencies) {
            entries.insert(entries.end(), {code, baseVersion});
        }
        row_.add("dependency_type", definition_.dependencyType)
            .add("dependencies", StringUtils::join(entries, kListSeparator));
    }

    void writeWhyUnavailable() const {
        constexpr const char* kElement = "whyUnavailble";  // The UI relies on this spelling.
        if (product_.hasEligibilityBit(EligibilityBit::OperatingSystem)) {
            const auto& failing = definition_.failingRequirementTypes;
            row_.add(kElement, "SystemRequirementNotMet")
                .add("incompatibility_details", definition_.hardwareFailureText)
                .add("failingList", StringUtils::join({failing.begin(), failing.end()}, ","));
        } else {
            const bool language = product_.hasEligibilityBit(EligibilityBit::Language);
            row_.add(kElement, language ? "LanguageRequirementNotMet" : "UnknownRequirementNotMet");
        }
    }

    void addLink(std::string_view text, const std::string& address) const {
        row_.add("productLinkText", text).add("productLinkURL", address);
    }

    void addInfoLink() const { addLink("MoreInformation", definition_.productInfoPage); }

    void addInfoLinkIfKnown() const {
        if (!definition_.productInfoPage.empty()) addInfoLink();
    }

    void addTutorialsOrInfoLink() const {
        if (definition_.tutorialsPage.empty()) return addInfoLinkIfKnown();
        addLink("ViewTutorials", definition_.tutorialsPage);
    }

    void writeLink() const {
        switch (product_.installState) {
            case InstallState::NotApplicable: return addInfoLinkIfKnown();
            case InstallState::NotInstalled:
                if (!product_.isOfferedAsUpdate()) return addInfoLinkIfKnown();
                if (definition_.getProductWhatsNewPage().empty()) return;
                row_.add("updateType", "AppUpdate");
                return addLink("WhatsNew", definition_.getProductWhatsNewPage());
            case InstallState::Installed:
                if (product_.justInstalled && !definition_.tutorialsPage.empty()) return addInfoLink();
                return addTutorialsOrInfoLink();
            case InstallState::UpdateAvailable: return;
        }
    }

    void writeUpdateMode() const {
        if (product_.installState == InstallState::UpdateAvailable) {
            row_.add("updateMode", "PatchUpdate");
        } else if (product_.isOfferedAsUpdate()) {
            row_.add("updateMode", product_.replacesInstalledVersion ? "FullBuildUpdate" : "NewVersionUpdate");
        }
    }

    void writeAvailableUpdate() const {
        if (product_.hasViewMode(ViewModeId::InstallComplete)) addTutorialsOrInfoLink();
        if (product_.replacesInstalledVersion) return;

        if (product_.justInstalled) {
            addInfoLink();
        } else {
            row_.add("updateType", "WhatsNew");
        }
        row_.add("rebootRequired", product_.updateData.rebootRequired);
        if (!product_.justInstalled) row_.add("updatesInfoText", product_.getIncludedUpdatesText());
    }

    /// Until the update is done, the row's buttons act on the version that it replaces.
    void writeAppUpdate() const {
        if (const ProductPtr previous = product_.getLatestPrevVersionforAppUpdate()) {
            if (previous->isInstalledOrUpdatable()) row_.add("manageoptions", manageOptions(*previous));
            if (isLaunchable(*previous)) row_.add("isLaunchable", "True");
        } else {
            log.warn("Didn receive any previous version for App Update");
        }
        row_.add("updatesInfoText", product_.getIncludedUpdatesText());
    }

    void writeInstalled() const {
        row_.add("manageoptions", manageOptions(product_))
            .add("uninstallFeatureDisabled", globalData().features.isDisabled(FeatureId::Uninstall) ? "True" : "False");
        if (isLaunchable(product_)) row_.add("isLaunchable", "True");
    }

    bool hasPatchForNewerSystem() const {
        const ProductPtr patch = globalSession().products->getHighestAvailablePatchVersion(product_.shared_from_this());
        return patch.get() != &product_ && patch->hasEligibilityBit(EligibilityBit::OperatingSystem);
    }

    ProductSessionData& product_;
    const ProductDefinition& definition_;
    const XMLNodePtr& row_;
};

}  // namespace

XMLNodePtr getProductObjectXml(ProductSessionData& product, const XMLNodePtr& objects, std::string_view section) {
    XMLNodePtr row = objects.addChildToNode("object");
    RowWriter(product, row).write(section);
    if (product.viewMode) product.viewMode->rowText = row.getXMLStringOfNode();
    return row;
}

void ProductSessionData::sendProductUpdate(bool forward) {
    if (globalData().shuttingDown || isHiddenProduct()) return;

    const XMLNodePtr list = XMLNodePtr::createNodeWithNameAndValue("productsInfo");
    list.add("databaseInfo").addChildToNode("actionDetails").add("UpdateProducts");
    getProductObjectXml(*this, list.addChildToNode("objects"));

    VostrelBLManager& manager = moduleManager();
    const bool homePanelListens = source == RequestSource::kHomePanel || manager.homePanelConnected;
    manager.sendPropertyChange(
        "vostrelListChanged", list,
        {.raiseProductAlert = forward, .notifyHomePanel = homePanelListens && (isBusy || olderVersionBusy)});
}

}  // namespace orvane::Pellworth
