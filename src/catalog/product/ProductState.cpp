// A product's language set, install state and view mode.

#include <algorithm>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProdErrorMode.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "panel/FeatureShortcuts.h"
#include "panel/Lookups.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionData"};

std::unique_ptr<BaseProdViewMode> makeViewMode(ViewModeId id, const ProductSessionData& product) {
    switch (id) {
        case ViewModeId::Installed: return std::make_unique<ProdInstalledMode>();
        case ViewModeId::Update:
        case ViewModeId::AppUpdate: return std::make_unique<ProdUpdateMode>();
        case ViewModeId::Error: return std::make_unique<ProdErrorMode>(product);
        case ViewModeId::Progress: return std::make_unique<ProdProgressMode>(product);
        case ViewModeId::InstallComplete: return std::make_unique<ProdInstallCompleteMode>();
        case ViewModeId::NotApplicable: return std::make_unique<ProdNotApplicableMode>();
        case ViewModeId::Install: break;
    }
    return std::make_unique<ProdInstallMode>();
}

std::string tutorialsPageFor(const ProductDefinition& definition, const std::string& language) {
    for (const std::string& locale : {language, std::string("en_US")}) {
        const auto page = definition.tutorialsPages.find(locale);
        if (page != definition.tutorialsPages.end() && !page->second.empty()) return page->second;
    }
    return {};
}

}  // namespace

ProductSessionData::ProductSessionData(std::unique_ptr<ProductDefinition> bestDefinition)
    : definition(bestDefinition.get()) {
    platformDefinitions.push_back(std::move(bestDefinition));
}

ProductSessionData::~ProductSessionData() = default;

void ProductSessionData::setLocalizedProduct(LocalizedProduct* languageSet, const ProdPreferences& panelPreferences,
                                             bool force, bool languageChosenFlag, const std::string& language) {
    if (justInstalled && !force) return;

    localizedProduct = languageSet;
    if (!preferences) preferences = std::make_unique<ProdPreferences>();
    preferences->assign(panelPreferences);
    if (preferences->installLocation.empty()) {
        log.info("App Language: %s Default Location Yes", preferences->installLanguage);
    } else {
        log.info("App Language: %s Default Location No", preferences->installLanguage);
    }
    languageChosen = languageChosenFlag && !language.empty();
    if (!language.empty()) preferences->installLanguage = language;

    if (languageSet == nullptr) {
        installedOnMachine = false;
        patchApplied = false;
        return;
    }
    const std::string installLanguage = preferences->installLanguage;
    InstalledCheck check = languageSet->isProductInstalledOnMachine(installLanguage);
    installedOnMachine = check.installed;
    installedProductCodes = std::move(check.productCodes);
    installedPackageCodes = std::move(check.packageCodes);
    if (!check.uninstallable) isUninstallable = false;
    if (!installedOnMachine) justInstalled = false;
    patchApplied = installedOnMachine && isPatchApplied(*languageSet);
    definition->tutorialsPage = tutorialsPageFor(*definition, installLanguage);
}

void ProductSessionData::initProductMode() {
    key = definition->id().key();
    initProxyXmlPath();
    if (installedOnMachine) {
        initInstalledMode();
    } else {
        initNotInstalledMode();
    }
}

void ProductSessionData::initInstalledMode() {
    updatesInstalledVersion = false;
    replacesInstalledVersion = false;
    offerUpdaterAsUpdate();

    if (updateCompleted) {
        log.debug(
            "ProductSessionData::initProductMode This product %s has update completed. So resetting it's update data",
            definition->code);
        updateData.reset();
    } else {
        collectUpdateChannels();
    }
    refreshUninstallAndLaunchInfo();

    if (updateData.includedUpdateCount() > 0) {
        updateData.logIncludedUpdates(definition->code);
        installState = InstallState::UpdateAvailable;
        if (!isBusy) showIncludedUpdates();
    } else if ((hasHiddenDependencyWithUpdate() || isUpdateAvailable()) && !globalData().updatesSuppressedByAdmin) {
        installState = InstallState::UpdateAvailable;
        if (!isBusy) createProductMode(ViewModeId::Update);
    } else {
        installState = InstallState::Installed;
        createProductMode(ViewModeId::Installed);
    }
}

/// Products are resolved in the order of their keys, so the newer version may have come before this one or may still
/// be to come. Both sides therefore look at the link: this is the older one's half, chooseNotInstalledMode the other.
void ProductSessionData::offerUpdaterAsUpdate() {
    const ProductPtr updater = getUpdater();
    if (!updater || updater->installedOnMachine || !updater->definition->systemCompatible) return;
    if (!isSeparateInstallation(*updater)) return;

    if (updater->isInUninstallVersions(*this)) {
        updater->replacesInstalledVersion = true;
        updater->updatesInstalledVersion = false;
        if (!updater->isBusy) updater->createProductMode(ViewModeId::AppUpdate);
    } else if (!updater->replacesInstalledVersion && !updater->isBusy && !updater->isInstalledOrUpdatable()) {
        updater->updatesInstalledVersion = true;
        updater->createProductMode(ViewModeId::AppUpdate);
    }
}

/// QD versions of one base are patches of a single installation.
bool ProductSessionData::isSeparateInstallation(const ProductSessionData& other) const {
    return !isQDInstallerProduct() || other.definition->baseVersion != definition->baseVersion;
}

void ProductSessionData::initNotInstalledMode() {
    if (!definition->systemCompatible) {
        log.info("%s is not eligible to be used on the current OS", key);
        makeIneligible(EligibilityBit::OperatingSystem);
    } else if (localizedProduct == nullptr) {
        log.debug("This product is not eligible to be used in the current selected language - (%s)",
                  globalSession().prodPreferences.installLanguage);
        makeIneligible(EligibilityBit::Language);
    } else if (definition->isVersionDisabled()) {
        initDisabledMode();
    } else if (isQDInstallerProduct() && isPatchOfInstalledQDVersion()) {
        initPatchMode();
    } else if (isBarredQDPackage()) {
        makeNotApplicable();
        if (fallBackToNonQDPlatform()) initProductMode();
    } else {
        installState = InstallState::NotInstalled;
        chooseNotInstalledMode();
    }
}

void ProductSessionData::initDisabledMode() {
    makeIneligible(EligibilityBit::VersionDisabled);
    if (ProductsContainer& products = catalogProducts(); products.isHighestVersion(*this)) {
        products.updateHighestVersion(definition->code);
        products.relinkUpdateVersions(definition->code);
    }
    log.info("Ignoring product %s version %s as it has been disabled in KQZ.", definition->displayName,
             definition->version);
}

void ProductSessionData::initPatchMode() {
    if (globalData().updatesSuppressedByAdmin) {
        makeNotApplicable();
        log.info("Ignoring product %s version %s as patch updates are suppressed.", definition->displayName,
                 definition->version);
    } else {
        installState = InstallState::UpdateAvailable;
        if (!isBusy) createProductMode(ViewModeId::Update);
    }
    populateLaunchAppInfo();
    if (dependencyKind == DependencyKind::Visible) isUninstallable = false;
}

/// A QD package must not be used when the set-up process is switched off for it, or when another installer put its
/// base version on the machine. That does not hold once the set-up process has installed it, in whatever language.
bool ProductSessionData::isBarredQDPackage() const {
    return isQDInstallerProduct() && (isQDAppsDisabled(definition->code) || isBaseInstalledThroughOtherPlatform()) &&
           !getInstallerLibraryBridge().getProductInstallStatus(definition->code, definition->version,
                                                                definition->platform) &&
           !catalogProducts().queryInstalledQDVersion(*this);
}

void ProductSessionData::makeNotApplicable() {
    installState = InstallState::NotApplicable;
    createProductMode(ViewModeId::NotApplicable);
}

void ProductSessionData::makeIneligible(EligibilityBit reason) {
    eligibilityBits |= static_cast<unsigned>(reason);
    makeNotApplicable();
}

void ProductSessionData::chooseNotInstalledMode() {
    markAppUpdateFromUninstallVersions();
    markAppUpdateFromPreviousVersions();
    if (!isBusy) createProductMode(isOfferedAsUpdate() ? ViewModeId::AppUpdate : ViewModeId::Install);
}

void ProductSessionData::markAppUpdateFromUninstallVersions() {
    for (const auto& [id, keep] : uninstallVersions) {
        const ProductPtr older = findInstalledOlderVersion(id);
        if (!older) continue;
        if (older->updatedByVersion == definition->version) replacesInstalledVersion = true;
        updatesInstalledVersion = false;
        return;
    }
}

void ProductSessionData::markAppUpdateFromPreviousVersions() {
    if (replacesInstalledVersion) return;
    const auto isInstalled = [this](const ProductId& id) { return findInstalledOlderVersion(id) != nullptr; };
    if (std::ranges::any_of(previousVersions, isInstalled)) updatesInstalledVersion = true;
}

/// The linked version, if it is installed, idle and not merely patched by this one.
ProductPtr ProductSessionData::findInstalledOlderVersion(const ProductId& id) const {
    ProductPtr older = catalogProducts().getProductSession(id);
    const bool counts = older && !older->isBusy && older->isInstalledOrUpdatable() && isSeparateInstallation(*older);
    return counts ? older : nullptr;
}

void ProductSessionData::resolveStandAlonePatch(const std::vector<std::string>& installedCodes) {
    updateData.selectApplicableChannels(installedCodes);
    key = updateData.getFirstRecommendingChannelId();
    if (updateData.includedUpdateCount() == 0) return makeNotApplicable();

    installState = InstallState::UpdateAvailable;
    showIncludedUpdates();
    updateCompleted = false;
}

void ProductSessionData::refreshProductMode(bool notify) {
    switch (installState) {
        case InstallState::NotInstalled: chooseNotInstalledMode(); break;
        case InstallState::Installed: createProductMode(ViewModeId::Installed); break;
        case InstallState::UpdateAvailable: showIncludedUpdates(); break;
        case InstallState::NotApplicable: createProductMode(ViewModeId::NotApplicable); break;
    }
    if (notify || isOfferedAsUpdate()) sendProductUpdate();
}

void ProductSessionData::showIncludedUpdates() {
    auto& mode = static_cast<ProdUpdateMode&>(createProductMode(ViewModeId::Update));
    mode.descriptions = updateData.getIncludedUpdatesInfo();
    mode.rebootRequired = updateData.rebootRequired;
}

BaseProdViewMode& ProductSessionData::createProductMode(ViewModeId id) {
    if (!hasViewMode(id)) viewMode = makeViewMode(id, *this);
    return *viewMode;
}

void ProductSessionData::collectUpdateChannels() {
    updateData.collectChannelsForProduct(installedProductCodes);
}

void ProductSessionData::resetLanguageSelection() {
    if (!isBusy && !justInstalled) {
        preferences.reset();
        localizedProduct = nullptr;
    }
    updatesInstalledVersion = false;
    replacesInstalledVersion = false;
    installedOnMachine = false;
    patchApplied = false;
    source = RequestSource::kPanel;
    installedProductCodes.clear();
    installedPackageCodes.clear();
    installState = InstallState::NotApplicable;
}

void ProductSessionData::resetOperationState(bool clearUninstallFlags) {
    installAnalyticsFlag = false;
    updatePending = false;
    olderSameBaseMarked = false;
    isUpdateOperation = false;
    installedAsReference = false;
    if (clearUninstallFlags) {
        uninstallRequested = false;
        olderVersionUninstallPending = false;
    }
    actionListId.clear();
    pendingEntries.clear();
    resetSessionRequestInfo(requestContext);
}

void resetSessionRequestInfo(RequestContextVo& request) {
    request.cachedServerResponse.clear();
    request.continueNotification = {};
    request.cancelNotification = {};
    request.linkNotification = {};
    request.productCode.clear();
    request.productVersion.clear();
    request.unattended = false;
}

bool isLanguagePayloadMissing(const ProductSessionData& product) {
    if (!product.preferences || product.definition->languageSets.empty()) return false;
    const std::string& language = product.preferences->installLanguage;
    return !language.empty() &&
           (product.localizedProduct == nullptr || product.localizedProduct->getLocaleRecord(language).empty());
}

}  // namespace orvane::Pellworth
