#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalog/definition/InstallerType.h"
#include "catalog/product/ProductFwd.h"
#include "sessions/Notifications.h"
#include "sessions/Session.h"
#include "sessions/SessionStates.h"
#include "sessions/conflicts/ConflictingProcess.h"
#include "sessions/downloads/DownloadProgress.h"
#include "sessions/downloads/DownloadableFile.h"
#include "sessions/product/ProductUninstallData.h"

namespace orvane::Pellworth {

struct AssetCondition;
struct PopupRequestVo;
class QDSetupExecInterface;
class XMLNodePtr;

/// One check box of the current-version update dialog.
struct SessionOption {
    bool checked = true;
    bool shown = true;
    bool editable = true;
};

/// What a run learns of the installed product's launch path.
struct LaunchInfo {
    /// From the proxy file or the media; it may hold tokens.
    std::string pathTemplate;
    /// The code through which the install folder of a product installed from media is found.
    std::string installedProductCode;
    /// From the proxy file; 1 asks for the 32-bit folders.
    int processorFamily = 0;
    std::string resolvedLaunchPath;
};

/// How the last installation of a run ended.
struct InstallationResult {
    /// The installer's sub-code and its details.
    std::string errorCodeText;
    std::string errorMessageText;
    /// "Success", "DoneWithError" or "Failure".
    std::string installStatus;
    /// The conflicting processes of the last error.
    std::string errorSubCodes = "NA";
};

/// How far the set-up process has come with one package, in percent; -1 for a phase that it has not reported yet.
struct PackageProgress {
    int download = -1;
    int extraction = -1;
    int install = -1;
};

/// One installation, update or uninstallation of one product version. It is the only state of the machines that drive
/// it, which read and write its members directly.
class SingleProductSession : public Session {
public:
    /// Make it with make_shared, and call resetSessionForRetry before it starts.
    SingleProductSession(ProductPtr product, QDWorkflowType type);

    std::shared_ptr<SingleProductSession> shared() { return {shared_from_this(), this}; }

    // States, resets and the queue: SingleProductSession.cpp. The setters log the transition.

    ProductSessionWorkflow subWorkflow() const { return subWorkflow_; }
    ProductSessionState state() const { return state_; }
    QDSessionState qdState() const { return qdState_; }
    UninstallState uninstallState() const { return uninstallState_; }
    /// Whether the uninstall machine drives the session.
    bool isUninstallWorkflow() const { return subWorkflow_ == ProductSessionWorkflow::WORKFLOW_UNINSTALL; }

    /// Whether the download-and-media machine has stopped the run, which only waits for its native session to close.
    bool isClosing() const {
        return state_ == ProductSessionState::CLOSE_KTR_SESSION_STATE ||
               state_ == ProductSessionState::CLOSING_KTR_SESSION_STATE;
    }

    void setState(ProductSessionState newState);
    void setState(ProductSessionState newState, RunStatus status);
    void setState(ProductSessionWorkflow workflow, ProductSessionState newState, RunStatus status);
    void setQDState(QDSessionState newState);
    void setUninstallState(UninstallState newState);

    /// Back to the start of the workflow, with nothing downloaded.
    void resetSession();
    /// The same, and has the interface layer reset the native session, if there is one.
    void resetSessionForRetry();

    /// `None` while the product has no language set.
    InstallerType getInstallerType() const;
    bool isQDSession() const { return getInstallerType() == InstallerType::QDPackage; }
    /// Whether the run installs an application update.
    bool hasUpdatesAfterInstall() const;
    /// The percentage that the bar shows once the product is installed; the rest is for what follows.
    int installedPercent() const { return hasUpdatesAfterInstall() ? 70 : 85; }
    /// Shows that the run is being cancelled, unless an error of the set-up process is on show.
    void restoreViewMode() const;

    /// The session's job in the queue of operations; its turn sends `queueSignal`.
    SessionQueueJob downloadQueueJob();
    /// Both do nothing when called out of turn.
    void addJobToSessionQueue();
    void removeJobFromSessionQueue();
    /// Gives up the session's place in the queue, running or waiting. Harmless when it has none.
    void releaseQueueJob();

    // Downloads: SessionDownloads.cpp

    /// Points `manifestFile` at the product's manifest and at the native session.
    void refreshManifestFile();
    /// Adds an "asset" element of the manifest; false when it is refused.
    bool addDownloadAsset(const XMLNodePtr& asset);
    /// Null before the first asset and after the last.
    std::shared_ptr<DownloadAssetContainer> getCurrentAsset() const;
    /// The only asset, else the first one flagged as primary, else null.
    std::shared_ptr<DownloadAssetContainer> getPrimaryAsset() const;
    /// Goes on to the first file of the next asset whose conditions are met; false when none is left.
    bool moveToNextAsset();
    void markDownloadStart();
    /// Takes the bytes that have arrived of the current file.
    const DownloadProgress& updateDownloadProgress(std::uint64_t bytes);
    void sendDownloadEndAnalytics();
    /// Has the extraction folders of the assets that are down emptied.
    void cleanExtractedMedia() const;

    // Other versions of the product: SessionOtherVersions.cpp

    /// Fills `olderVersions` and starts their removal from the first again.
    void collectOlderVersionsToRemove();
    /// Collects the older versions and shows them as waiting for their removal.
    void markOlderVersionsBusy();
    void unmarkOlderVersionsBusy(bool keepMode) const;
    bool hasOlderVersionLeft() const { return olderVersionIndex + 1 < std::ssize(olderVersions); }
    /// Where their removal begins on the product's bar, and how much of the bar each of them fills.
    int removalStartPercent() const { return isQDSession() ? 85 : 70; }
    int removalPercentPerVersion() const { return 15 / std::max(1, static_cast<int>(olderVersions.size())); }
    /// Does nothing when none is left.
    void uninstallNextOlderVersion();
    /// Whether it is an uninstallation on behalf of the session that installs a newer version.
    bool removesOlderVersion() const;
    /// The same, while that removal still runs. Its product is not marked busy meanwhile.
    bool isRemovingOlderVersion() const;
    /// Whether the removal of an older version that this session asked for still runs. It has no place in the queue
    /// of its own, so this session's place must wait for it.
    bool isOlderVersionRemovalRunning() const;
    /// Keep the newer QD versions of the same base out of the list while this one is installed in their place.
    void markOlderSameBaseVersions() const;
    void unmarkOlderSameBaseVersions() const;

    // Requests to the installer, and its files: SessionRequests.cpp

    /// None without a primary asset.
    std::optional<WqdArgs> getStartInstallationArgs();
    /// Takes the next document of `uninstallData`. None for an installation without a primary asset.
    std::optional<WqdArgs> getStartUninstallationArgs();
    /// Writes this product's conflicting processes to a file and returns its path, also when the write failed; empty
    /// when the check gave nothing for this product.
    std::string getConflictingProcessesXml();
    /// Tells a new version whether to import the settings of the old one; false when no file is written.
    bool writePrefMigrationFile() const;

    // The run
    const QDWorkflowType workflowType;
    ContinuationMode continuationMode = ContinuationMode::Normal;
    RunStatus runStatus = RunStatus::Running;
    NotificationName<SingleProductSession> queueSignal = kExecuteProductDownloadWorkflow;
    bool inSessionQueue = false;
    /// The install-language preference when the run started.
    std::string installLanguage;
    /// The version was picked from the list of previous versions.
    bool previousVersionListed = false;
    /// The run is part of an application update; for an uninstallation, it removes an older version on its behalf.
    bool appUpdate = false;
    /// Cleared by the prompts' cancel answers, after which the list needs no refresh.
    bool refreshListAfterCancel = true;

    // Prompts
    SessionOption removeOldVersionsOption;
    SessionOption importPreferencesOption;
    std::weak_ptr<PopupRequestVo> currentVersionDialogRequest;
    bool appUpdateLearnMoreClicked = false;
    bool piiLearnMoreClicked = false;

    // Conflicting processes
    /// The builds that stand for this product in the results of the check.
    std::set<ConflictingProcessProduct> conflictingProcessProducts;
    /// The names in the last dialog.
    std::string conflictingProcessNames;

    // Download
    DownloadableFile manifestFile;
    std::vector<std::shared_ptr<DownloadAssetContainer>> assets;
    int currentAssetIndex = -1;
    DownloadProgress progress;
    /// For the report of a failed download.
    std::string currentDownloadAddress;
    int downloadPercent = 0;
    int networkRetryCount = 0;

    // Installation
    LaunchInfo launch;
    InstallationResult lastResult;
    /// The installer's own percentage, for the milestone analytics.
    int lastReportedInstallPercent = 0;
    /// The percentage last shown.
    int installPercent = 0;
    std::string analyticsFilePath;
    /// How many host messages had been queued when the installer's current run was asked for: an end among them is a
    /// late or doubled one of an earlier run.
    std::uint64_t messagesBeforeInstallerRun = 0;
    /// The retry goes back to the install location of the panel's preferences.
    bool restoreInstallDirPending = false;
    bool showCompleteView = true;
    bool keepProgressView = false;

    // Older versions to remove after the installation
    ProductList olderVersions;
    /// The one being removed.
    int olderVersionIndex = -1;

    // Uninstallation
    ProductUninstallData uninstallData;
    int lastUninstallPercent = 0;
    bool keepAppPreferences = false;
    /// The installer gave the removal up when it was told to.
    bool uninstallAborted = false;
    /// The installer could not remove the older version that this run removes, which stays.
    bool olderVersionRemovalFailed = false;
    /// The end of this removal resumes the installing session that `parentSessionKey` names.
    bool notifyParentOnClose = false;
    std::string parentSessionKey;

    // The set-up process
    /// Null until the process is first started.
    std::shared_ptr<QDSetupExecInterface> setupChannel;
    std::string manifestPath;
    std::string packageServiceUrl;
    std::string tvbSessionId;
    QDProgressType lastProgressType = QDProgressType::None;
    int overallPercent = -1;
    /// By package id.
    std::map<std::string, PackageProgress> packageProgress;
    /// The set-up process finished the operation: it was neither cancelled nor did it fail.
    bool operationCompleted = false;
    /// A quit came after the operation had completed. The run still finishes, but without the steps that may take
    /// long: the removal of older versions and the repair.
    bool skipsLongSteps = false;
    /// The user retried an error that ended the operation, so a new session follows this one.
    bool retryRequested = false;
    /// That session may use the product's build for the other installer.
    bool failOver = false;
    /// An error stopped the run, which waits for the user's decision.
    bool setupErrorPending = false;

private:
    void chooseOptions();
    void applyDialogDefaults();
    void applyOperationOptions();
    void logTransition(std::string_view workflow, std::string_view from, std::string_view to) const;
    void resetNativeSession() const;

    bool isAssetConditionMet(const DownloadAssetContainer& asset) const;
    bool isVersionConditionMet(const DownloadAssetContainer& asset, const AssetCondition& condition) const;
    std::uint64_t bytesOfFinishedAssets() const;

    ProductList findOlderVersionsToRemove() const;
    ProductList getIdleOlderVersionRows() const;
    void setNewerSameBaseVersionsHidden(bool hidden) const;

    void addConflictingProcessInfo(const XMLNodePtr& properties);

    ProductSessionWorkflow subWorkflow_ = ProductSessionWorkflow::WORKFLOW_DEFAULT;
    ProductSessionState state_ = ProductSessionState::STATE_DEFAULT;
    QDSessionState qdState_ = QDSessionState::QD_DEFAULT_STATE;
    UninstallState uninstallState_ = UninstallState::ACQUIRE_ADMIN_ELEVATION;
};

/// Lets the installing session with this key go on after the removal of an older version, done or refused.
void handOffOlderVersionUninstall(const std::string& parentSessionKey);

/// The catalogue's build of a QD product's base version, on which a failed run can start again with the other
/// installer. Null when that build cannot be installed now.
ProductPtr fallbacktoNonQDGMBuild(const ProductSessionData& qdProduct);

}  // namespace orvane::Pellworth
