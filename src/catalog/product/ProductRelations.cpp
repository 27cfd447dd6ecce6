// A product and its neighbours: older and newer versions, dependencies, referenced products, and its operation.

#include <algorithm>

#include "catalog/container/ProductsContainer.h"
#include "catalog/list/ProductRow.h"
#include "catalog/product/ProductSessionData.h"
#include "core/Configuration.h"
#include "core/GlobalSessionProxy.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "panel/FeatureShortcuts.h"
#include "panel/Versions.h"
#include "sessions/Notifications.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/SingleUpdateSession.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionData"};
/// The versions of this group are never removed by an update.
constexpr std::string_view kKeptGroup = "WB6";

using Builds = std::set<ConflictingProcessProduct>;

template <typename Ids>
ProductList resolve(const Ids& ids) {
    ProductList products;
    for (const ProductId& id : ids) {
        if (ProductPtr product = catalogProducts().getProductSession(id)) products.push_back(std::move(product));
    }
    return products;
}

const std::vector<ProductId>& referencesOf(const ProductDefinition& definition, ReferenceSequence sequence) {
    static const std::vector<ProductId> kNone;
    const auto references = definition.referencedProducts.find(sequence);
    return references == definition.referencedProducts.end() ? kNone : references->second;
}

bool isStillToInstall(const ProductSessionData& product) {
    return product.installState == InstallState::NotInstalled && !product.justInstalled;
}

void addBuild(Builds& builds, const ProductPtr& product) {
    if (product) builds.emplace(*product);
}

void addDependencyConflictingProducts(const ProductSessionData& product, Builds& builds) {
    for (const ProductPtr& dependency : resolve(product.dependencies)) {
        if (isStillToInstall(*dependency)) {
            addBuild(builds, dependency);
        } else if (dependency->installState == InstallState::UpdateAvailable) {
            addBuild(builds, dependency);
            addBuild(builds, dependency->getPatchedProduct());
        }
    }
}

Builds buildsToInstall(const ProductSessionData& product) {
    Builds builds{ConflictingProcessProduct(product)};
    addDependencyConflictingProducts(product, builds);
    for (const auto& [sequence, ids] : product.definition->referencedProducts) {
        for (const ProductPtr& referenced : resolve(ids)) {
            if (!isStillToInstall(*referenced) || referenced->isBusy) continue;
            addBuild(builds, referenced);
            addDependencyConflictingProducts(*referenced, builds);
        }
    }
    return builds;
}

Builds buildsToUpdate(const ProductSessionData& product) {
    Builds builds{ConflictingProcessProduct(product)};
    addBuild(builds, product.getPatchedProduct());
    addDependencyConflictingProducts(product, builds);
    return builds;
}

/// The version on the machine for which the row of a QD patch stands.
ProductPtr installedQDVersionOf(const ProductSessionData& product) {
    const std::string version = catalogProducts().getInstalledQDVersion(product);
    return version.empty() ? nullptr : catalogProducts().getProductSession(product.definition->code, version);
}

/// A dependency goes with the product only when nothing else refers to it.
bool hasSingleReference(const ProductDefinition& dependency) {
    return getInstallerLibraryBridge().getProductReferenceInfo(dependency.code, dependency.version,
                                                               dependency.platform) == 1;
}

Builds buildsToUninstall(const ProductSessionData& product) {
    Builds builds;
    const bool isPatch = product.isQDInstallerProduct() && product.installState == InstallState::UpdateAvailable;
    const ProductPtr patched = isPatch ? installedQDVersionOf(product) : nullptr;
    builds.emplace(patched ? *patched : product);
    for (const ProductPtr& dependency : resolve(product.dependencies)) {
        const bool hasUpdate = dependency->installState == InstallState::UpdateAvailable;
        if (!hasUpdate && !dependency->installedOnMachine) continue;
        const ProductPtr installed = hasUpdate ? installedQDVersionOf(*dependency) : dependency;
        if (installed && hasSingleReference(*installed->definition)) addBuild(builds, installed);
    }
    return builds;
}

/// The user's choice stands only where the catalogue lets the user make it.
bool shouldRemoveOld(const ProductDefinition& definition, bool userChoice) {
    const auto& options = definition.currentVersionUpdateDialog.options;
    const auto option = std::ranges::find(options, UpdateDialogOption::kRemoveOld, &UpdateDialogOption::name);
    return option == options.end() || (option->show && option->isEditable) ? userChoice : option->defaultValue;
}

template <typename Registry, typename SessionPtr>
bool isRegistered(const Registry& registry, const SessionPtr& session) {
    return session &&
           std::ranges::any_of(registry.sessionsByKey(), [&](const auto& entry) { return entry.second == session; });
}

}  // namespace

bool ProductSessionData::isAppUpdate() const {
    return isOfferedAsUpdate() && catalogProducts().isHighestVersion(*this);
}

bool ProductSessionData::isAppUpdateInCurrentGroup() const {
    return definition->inCurrentVersionGroup && isAppUpdate();
}

bool ProductSessionData::isAppUpdateOutsideCurrentGroup() const {
    return !definition->inCurrentVersionGroup && isAppUpdate();
}

ProductPtr ProductSessionData::getUpdater() const {
    return catalogProducts().getProductSession(updatedByCode, updatedByVersion);
}

ProductPtr ProductSessionData::getPatchedProduct() const {
    return catalogProducts().getHiddenProduct(ProductId{definition->code, patchedInstalledVersion}.key());
}

ProductPtr ProductSessionData::findNewerVersionUpdatingThis() const {
    ProductPtr updater = getUpdater();
    const bool replacesThis = updater && updater->isApplicable() && !updater->installedOnMachine &&
                              updater->replacesInstalledVersion && updater->isInUninstallVersions(*this);
    return replacesThis ? updater : nullptr;
}

ProductPtr ProductSessionData::findNewerVersionKeepingThis() const {
    ProductPtr updater = getUpdater();
    const bool keepsThis = updater && updater->isApplicable() && updater->updatesInstalledVersion &&
                           !updater->replacesInstalledVersion &&
                           updater->definition->baseVersion != definition->baseVersion;
    return keepsThis ? updater : nullptr;
}

ProductPtr ProductSessionData::getLatestPrevVersionforAppUpdate() const {
    if (uninstallVersions.empty()) return nullptr;

    ProductPtr latest;
    for (const auto& [id, keep] : uninstallVersions) {
        ProductPtr older = catalogProducts().getProductSession(id);
        if (!older || !older->isInstalledOrUpdatable()) continue;
        if (!latest || compareVersions(id.version, latest->definition->version) > 0) latest = std::move(older);
    }
    if (!latest) {
        log.info(
            "ProductSessionData::getLatestPrevVersionforAppUpdate() No Installed previous version available for QOR: %s and Version: %s",
            definition->code, definition->version);
    }
    return latest;
}

bool ProductSessionData::isInPreviousVersions(const ProductSessionData& other) const {
    return previousVersions.contains(other.definition->id());
}

bool ProductSessionData::isInUninstallVersions(const ProductSessionData& other) const {
    return uninstallVersions.contains(other.definition->id());
}

ProductList ProductSessionData::getRemovablePreviousVersions() const {
    ProductList versions = resolve(previousVersions);
    std::erase_if(versions, [this](const ProductPtr& product) {
        const ProductDefinition& older = *product->definition;
        return !product->installedOnMachine || !product->isUninstallable ||
               older.baseVersion == definition->baseVersion ||
               compareVersions(older.version, definition->version) >= 0 ||
               std::ranges::find(older.groups, kKeptGroup) != older.groups.end();
    });
    return versions;
}

ProductList ProductSessionData::getOlderVersionsToRemove(bool removeOld) const {
    const bool remove = shouldRemoveOld(*definition, removeOld);
    if (remove && definition->inCurrentVersionGroup && isQM2015UpdateWorkflowEnabled())
        return getRemovablePreviousVersions();

    const bool userDeclined = !remove && definition->fullAppUpdateDialog.useCurrentVersionUpdateDialogData;
    if (!replacesInstalledVersion || userDeclined) return {};
    const ProductPtr replaced = getLatestPrevVersionforAppUpdate();
    return replaced && replaced->isUninstallable ? ProductList{replaced} : ProductList{};
}

Builds ProductSessionData::getConflictingProcessProducts(QDWorkflowType workflowType) const {
    // A stand-alone patch is not in the catalogue, and so has no build.
    const ProductPtr listed = catalogProducts().getProductSession(definition->id());
    if (!listed) return {};
    switch (workflowType) {
        case QDWorkflowType::QD_INSTALL_WORKFLOW: return buildsToInstall(*listed);
        case QDWorkflowType::QD_UPDATE_WORKFLOW: return buildsToUpdate(*listed);
        case QDWorkflowType::QD_UNINSTALL_WORKFLOW: return buildsToUninstall(*listed);
    }
    return {};
}

bool ProductSessionData::hasHiddenDependencyWithUpdate() const {
    return std::ranges::any_of(resolve(dependencies), [](const ProductPtr& dependency) {
        return dependency->dependencyKind == DependencyKind::Hidden &&
               dependency->installState == InstallState::UpdateAvailable;
    });
}

void ProductSessionData::prepareReferencedProducts(const SingleProductSession* session, ReferenceSequence sequence) {
    for (const ProductId& id : referencesOf(*definition, sequence)) {
        const ProductPtr referenced =
            catalogProducts().getHighestApplicablePatchVersion(catalogProducts().getProductSession(id));
        if (!referenced || !isStillToInstall(*referenced) || referenced->isBusy) continue;

        referenced->installedAsReference = true;
        referenced->source = source;
        if (session != nullptr) {
            referenced->operationOptions = {
                {OperationOption::ImportPreferences, session->importPreferencesOption.checked},
                {OperationOption::RemovePreviousVersions, session->removeOldVersionsOption.checked}};
        }
        if (updatePending) {
            referenced->updatePending = true;
            referenced->showWaitingProgressNoCancel();
        }
        if (isUpdateOperation) referenced->isUpdateOperation = true;
        sendNotification(kInitDownloadWorkflow, *referenced);
    }
}

std::string ProductSessionData::getIncludedUpdatesText() const {
    std::vector<std::string> texts;
    if (definition->isQDPackage()) {
        if (!installedOnMachine || isUpdateAvailable()) texts.push_back(qdUpdateText);
        for (const ProductPtr& dependency : resolve(dependencies)) {
            if (dependency->installState == InstallState::UpdateAvailable) texts.push_back(dependency->qdUpdateText);
        }
        std::erase(texts, std::string());
    } else {
        log.debug("Querying getIncludedupdatesinfo for this product (%s)", definition->code);
        texts = updateData.getIncludedUpdatesInfo();
        if (!texts.empty()) log.debug("This product (%s) has updatedescriptions > 0 ", definition->code);
    }
    return StringUtils::join(texts, kListSeparator);
}

std::string ProductSessionData::chosenLanguage() const {
    return preferences ? preferences->installLanguage : std::string();
}

std::string ProductSessionData::getInstallLanguages() const {
    if (!definition->hasMulLanguageSet()) return chosenLanguage();
    const auto& languages = Configuration::kInstallLanguages;
    return StringUtils::join({languages.begin(), languages.end()}, ",");
}

std::string_view ProductSessionData::getCurrentAction() const {
    if (updatePending) return kUpdateAction;
    if (!currentSession) {
        const bool waitsForRemoval =
            hasViewMode(ViewModeId::Progress) && viewMode->activity == BaseProdViewMode::Activity::Uninstall;
        return waitsForRemoval ? kUninstallAction : std::string_view();
    }
    if (const auto session = currentSession.productSession(); isRegistered(productSessions(), session)) {
        return getSessionAction(*session);
    }
    return isRegistered(updateSessions(), currentSession.updateSession()) ? kUpdateAction : std::string_view();
}

std::string_view ProductSessionData::getSessionAction(const SingleProductSession& session) const {
    if (definition->isQDPackage()) {
        if (session.workflowType == QDWorkflowType::QD_UNINSTALL_WORKFLOW) return kUninstallAction;
        if (session.workflowType == QDWorkflowType::QD_UPDATE_WORKFLOW) return kUpdateAction;
    } else if (session.isUninstallWorkflow()) {
        return kUninstallAction;
    }
    return isAppUpdate() || installState == InstallState::UpdateAvailable ? kUpdateAction : kInstallAction;
}

bool ProductSessionData::isAutoInstall() const {
    return definition->customEntryIs("autoInstall", "true");
}

bool ProductSessionData::isAutoUpdateAllowed() const {
    return definition->customEntryIs("autoPatchUpdate", "true") || definition->customEntryIs("autoUpdate", "true");
}

bool ProductSessionData::lacksAutoUpdateEntries() const {
    return definition->getCustomEntryValue("autoPatchUpdate").empty() &&
           definition->getCustomEntryValue("autoUpdate").empty();
}

bool ProductSessionData::isInInputDownloadRequests() const {
    return std::ranges::any_of(
        globalSession().sessionData.inputDownloadRequests, [this](const InputDownloadRequest& request) {
            return request.qorCode == definition->code &&
                   (request.productVersion.empty() || request.productVersion == definition->version);
        });
}

}  // namespace orvane::Pellworth
