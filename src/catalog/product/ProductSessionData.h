#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/definition/ProductDefinition.h"
#include "catalog/product/CurrentSession.h"
#include "catalog/product/ProductFwd.h"
#include "catalog/product/ProductUpdateSessionData.h"
#include "catalog/product/ViewModes.h"
#include "core/vo/RequestContextVo.h"

namespace orvane::Pellworth {

struct BaseErrorVo;
struct ProdPreferences;
enum class QDWorkflowType;

enum class InstallState { NotInstalled = 0, Installed = 1, UpdateAvailable = 2, NotApplicable = 3 };

/// Why a product is not applicable.
enum class EligibilityBit : unsigned { OperatingSystem = 1, Language = 2, VersionDisabled = 4 };

enum class DependencyKind { None = 0, Hidden = 1, Visible = 2 };

/// A choice made in advance for a product's next operation.
enum class OperationOption { ImportPreferences = 0, RemovePreviousVersions = 1 };

/// What the header bar says is being done to the product that it follows.
enum class HeaderBarActivity { InstallingOrUpdating, Extracting, Uninstalling, Removing };

/// What an uninstallation reports when it cannot tell how far it has come.
inline constexpr int kUnknownPercent = -1;

/// The answers of `ProductSessionData::getCurrentAction`.
inline constexpr std::string_view kInstallAction = "install";
inline constexpr std::string_view kUpdateAction = "update";
inline constexpr std::string_view kUninstallAction = "uninstall";

/// Everything the panel knows of one product version: its definitions, the language set chosen for this machine, its
/// install state and the row that shows it. Always held by `shared_ptr`; many operations give up the business lock,
/// so their caller keeps one. Links to other products are ids, resolved on each use and passed over when stale.
class ProductSessionData : public std::enable_shared_from_this<ProductSessionData> {
public:
    explicit ProductSessionData(std::unique_ptr<ProductDefinition> bestDefinition);
    ~ProductSessionData();

    // Language and install state: ProductState.cpp

    /// Takes a language set (or none) with a copy of the preferences, and looks for it on the machine.
    /// Leaves a product that was just installed alone unless `force` is set.
    void setLocalizedProduct(LocalizedProduct* languageSet, const ProdPreferences& panelPreferences, bool force,
                             bool languageChosenFlag, const std::string& language);
    /// Works out the key, the install state, the eligibility and the view mode.
    void initProductMode();
    /// The same for a stand-alone patch, given the installer codes of all installed products.
    void resolveStandAlonePatch(const std::vector<std::string>& installedCodes);
    /// Goes back to the view mode of the install state; sends the row when asked to or when it offers a new version.
    void refreshProductMode(bool notify);
    /// Makes a mode current; a current mode with this id is kept as it is.
    BaseProdViewMode& createProductMode(ViewModeId id);
    void collectUpdateChannels();
    void resetLanguageSelection();
    /// Clears what belongs to one operation, except `isBusy`.
    void resetOperationState(bool clearUninstallFlags);

    bool hasViewMode(ViewModeId id) const { return viewMode && viewMode->getModeId() == id; }
    bool hasEligibilityBit(EligibilityBit bit) const { return (eligibilityBits & static_cast<unsigned>(bit)) != 0; }
    /// Whether resolving must leave it alone: it is in use, or was just installed and the resolution is not forced.
    bool keepsItsLanguage(bool force) const { return isBusy || olderVersionBusy || (justInstalled && !force); }
    bool isApplicable() const { return installState != InstallState::NotApplicable; }
    bool isInstalledOrUpdatable() const { return isApplicable() && installState != InstallState::NotInstalled; }
    /// Whether it is offered in place of, or beside, an installed older version.
    bool isOfferedAsUpdate() const { return replacesInstalledVersion || updatesInstalledVersion; }

    // What is on the machine: ProductInstallation.cpp

    /// Looks for the product in a language; without one, in its own install language.
    InstalledCheck checkInstalledForLanguage(const std::string& language = {});
    void initProxyXmlPath();
    const std::string& getProxyXmlPath() const { return proxyXmlPath; }
    /// Finds `launchPath`.
    void populateLaunchAppInfo();
    /// Decides `isUninstallable`; may write a proxy.xml to a temporary folder.
    void populateUninstallInfo();
    void refreshUninstallAndLaunchInfo();
    /// That of the chosen language set; `None` without one.
    InstallerType installerType() const {
        return localizedProduct ? localizedProduct->installerType : InstallerType::None;
    }
    bool isQDInstallerProduct() const { return installerType() == InstallerType::QDPackage; }
    /// Whether only another installer knows of it.
    bool isInstalledAsPackageOnly() const { return installedProductCodes.empty() && !installedPackageCodes.empty(); }
    /// Whether a lower version of the same base is installed; notes it in `patchedInstalledVersion`.
    bool isPatchOfInstalledQDVersion();
    /// Whether the catalogue has a newer build of this installed QD version.
    bool isUpdateAvailable() const;
    /// Whether a higher version of the same base, such as a pre-release, is installed.
    bool hasHigherNonProdVersion() const;
    /// Switches to the next platform definition of another installer; false when there is none.
    bool fallBackToNonQDPlatform();

    // Its place in the list, and the display of a running operation: ProductDisplay.cpp

    bool isHiddenProduct() const;
    bool shouldShowInNewApps() const;
    bool isShownAsNewApp() const;
    bool isHighestVersionNotNewApp() const;
    /// Asks the user interface to open the section that lists the product.
    void expandProductSection() const;
    /// Notes in the preferences that the row offers an update which the user has not seen.
    void registerUnseenUpdate() const;

    void showWaitingProgress(bool uninstall = false);
    void showWaitingProgressNoCancel(bool uninstall = false);
    /// Does nothing unless the percentage grows.
    void setProgressPercent(int percent, bool cancelEnabled, bool updateHeader);
    /// Likewise; `kUnknownPercent` shows "Uninstalling" instead of a percentage.
    void setUninstallProgressPercent(int percent);
    void showExtractingProgress();
    void showCancellingProgress();
    void showFinishingProgress();
    void showInstallComplete(bool launchable, bool notify);
    void showInstallCompleteAndNotify();
    /// Shows a copy of the error. Its scrim is shown once: `showScrim` is cleared in both.
    void showError(BaseErrorVo& error);
    /// Both do nothing unless the header bar follows this product.
    void updateHeaderBar(HeaderBarActivity activity, int percent) const;
    void clearHeaderBar() const;

    // Its row

    /// Sends the row on its own to the user interface.
    void sendProductUpdate(bool forward = false);

    // Other versions, dependencies and operations: ProductRelations.cpp

    /// Whether it is the highest version of its code and offered as an update of an installed one.
    bool isAppUpdate() const;
    bool isAppUpdateInCurrentGroup() const;
    bool isAppUpdateOutsideCurrentGroup() const;
    /// The product that `updatedByCode` and `updatedByVersion` name, or null.
    ProductPtr getUpdater() const;
    /// The installed version that this QD patch applies to, as the last grouping filed it, or null.
    ProductPtr getPatchedProduct() const;
    /// The newer version on offer whose installation would remove this one, or null.
    ProductPtr findNewerVersionUpdatingThis() const;
    /// The newer version on offer that would be installed beside this one, or null.
    ProductPtr findNewerVersionKeepingThis() const;
    /// The highest installed version among `uninstallVersions`, or null.
    ProductPtr getLatestPrevVersionforAppUpdate() const;
    bool isInPreviousVersions(const ProductSessionData& other) const;
    bool isInUninstallVersions(const ProductSessionData& other) const;
    /// The installed, removable versions of another base that this one updates.
    ProductList getRemovablePreviousVersions() const;
    /// The versions that installing this one removes, given the user's "removeOld" choice.
    ProductList getOlderVersionsToRemove(bool removeOld) const;
    /// The builds whose processes must not run during an operation of this kind.
    std::set<ConflictingProcessProduct> getConflictingProcessProducts(QDWorkflowType workflowType) const;
    bool hasHiddenDependencyWithUpdate() const;
    /// Starts the installation of the products that this one references; they inherit the options of `session`.
    void prepareReferencedProducts(const SingleProductSession* session, ReferenceSequence sequence);

    /// The descriptions of the pending updates, joined with "{|}".
    std::string getIncludedUpdatesText() const;
    /// The install language of the product's own preferences; empty while it has none.
    std::string chosenLanguage() const;
    /// The chosen install language; for a product that serves every language, all of them, joined with ",".
    std::string getInstallLanguages() const;
    /// "install", "update", "uninstall" or empty.
    std::string_view getCurrentAction() const;
    bool isAutoInstall() const;
    bool isAutoUpdateAllowed() const;
    bool lacksAutoUpdateEntries() const;
    bool isInInputDownloadRequests() const;

    // What the catalogue says
    std::vector<std::unique_ptr<ProductDefinition>> platformDefinitions;  ///< best first
    ProductDefinition* definition;                                        ///< the one in use; never null
    std::string key;                                                      ///< "code_version"
    DependencyKind dependencyKind = DependencyKind::None;
    std::vector<ProductId> dependencies;
    std::set<ProductId> previousVersions;         ///< the versions that this one updates
    std::map<ProductId, bool> uninstallVersions;  ///< the versions that it replaces, and whether each stays on offer
    std::string updatedByCode;                    ///< with `updatedByVersion`, the highest version that updates this
    std::string updatedByVersion;

    // The language chosen for this machine
    LocalizedProduct* localizedProduct = nullptr;  ///< null when no language set applies
    std::unique_ptr<ProdPreferences> preferences;  ///< its own install language and location; null until resolved
    bool languageChosen = false;                   ///< the language is not the one that was asked for

    // What is installed
    InstallState installState = InstallState::NotApplicable;
    unsigned eligibilityBits = 0;
    bool installedOnMachine = false;
    bool patchApplied = false;
    bool isUninstallable = true;
    bool replacesInstalledVersion = false;  ///< offered as an update that removes an installed version
    bool updatesInstalledVersion = false;   ///< offered as an update of an installed version that stays
    std::vector<std::string> installedProductCodes;
    std::vector<std::string> installedPackageCodes;
    std::string patchedInstalledVersion;  ///< the installed version that this QD patch applies to
    std::string launchPath;
    std::string proxyXmlPath;
    bool proxyXmlInTemp = false;
    ProductUpdateSessionData updateData;
    std::string qdUpdateText;

    // The running or last operation
    CurrentSession currentSession;
    std::string source = RequestSource::kPanel;  ///< the panel that asked for it
    RequestContextVo requestContext;             ///< of the request that is waiting for its session
    std::string actionListId;                    ///< names what to do after the installation
    std::map<OperationOption, bool> operationOptions;
    std::vector<std::weak_ptr<ProductSessionData>> pendingEntries;  ///< dependencies installed along with it
    bool isBusy = false;
    bool olderVersionBusy = false;   ///< another product's session is going to remove this version
    bool updatePending = false;      ///< started by update-all, or by a product that was
    bool isUpdateOperation = false;  ///< an automatic update, which shows no prompts
    bool installedAsReference = false;
    bool queuedForHeaderBar = false;
    bool uninstallRequested = false;
    bool olderVersionUninstallPending = false;  ///< being removed on behalf of a newer version
    bool olderSameBaseMarked = false;           ///< an older version of its base is being installed in its place
    bool installAnalyticsFlag = false;
    bool justInstalled = false;
    bool updateCompleted = false;
    bool legacyInstallCompleted = false;

    // How it is listed
    std::shared_ptr<BaseProdViewMode> viewMode;  ///< hold it while it writes: localising gives up the business lock
    std::string uiSubsection;                    ///< "installed", "updates" or empty
    bool previousVersionRequested = false;       ///< offered in the previous-versions list

private:
    void initInstalledMode();
    void initNotInstalledMode();
    void initDisabledMode();
    void initPatchMode();
    void offerUpdaterAsUpdate();
    bool isBarredQDPackage() const;
    void makeNotApplicable();
    void makeIneligible(EligibilityBit reason);
    void chooseNotInstalledMode();
    void markAppUpdateFromUninstallVersions();
    void markAppUpdateFromPreviousVersions();
    bool isSeparateInstallation(const ProductSessionData& other) const;
    ProductPtr findInstalledOlderVersion(const ProductId& id) const;
    void showIncludedUpdates();

    std::string findQDLaunchPath() const;
    std::string findPackageLaunchPath() const;
    std::string getLaunchPathForMSI() const;
    void checkMediaSignature();
    void readUninstallCapability();
    std::optional<std::string> writeProxyXmlToTemp(std::string proxyTemplate) const;
    bool isBaseInstalledThroughOtherPlatform() const;

    ProdProgressMode& progressMode();
    void showProgressState(ProgressState state, bool cancelEnabled, bool uninstall = false);

    std::string_view getSessionAction(const SingleProductSession& session) const;
};

/// Forgets whom a request would answer, which product it named and the service's reply. Its results stay.
void resetSessionRequestInfo(RequestContextVo& request);

/// Whether the product has an install language that its language set has no payload for.
bool isLanguagePayloadMissing(const ProductSessionData& product);

}  // namespace orvane::Pellworth
