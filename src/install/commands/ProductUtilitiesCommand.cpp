#include "install/commands/ProductUtilitiesCommand.h"

#include <type_traits>

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "install/Notifications.h"
#include "install/commands/AppLaunch.h"
#include "install/commands/DeploymentSteps.h"
#include "install/prompts/AppUpdatePrompt.h"
#include "install/prompts/BlockInstallDialog.h"
#include "install/prompts/CurrentVersionDialog.h"
#include "install/prompts/InformationPopups.h"
#include "install/prompts/PIINotice.h"
#include "install/prompts/PreviousVersionPrompt.h"
#include "install/prompts/UninstallPreferencesDialog.h"
#include "installer/VostrelIL.h"
#include "sessions/SingleProductSession.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "ui/preferences/ProdPreferences.h"

namespace orvane::Pellworth {
namespace {

void procedWithInstallation(SingleProductSession& session) {
    sendNotification(kExecuteProductDownloadWorkflow, session);
}

void closeNativeSession(SingleProductSession& session) {
    if (!session.isUninstallWorkflow()) session.cleanExtractedMedia();
    VostrelIL::getInstance().closeSessionAsync(session.nativeSession.sessionKey);
}

void cleanExtractedFolder(DownloadAssetContainer& asset) {
    VostrelIL::getInstance().sendMessageSync(globalData().systemInfo.isWindows ? "cleanDirectory" : "unmountDmg",
                                             WqdArgs().add("dirPath", asset.assetFile->extractedPath));
}

}  // namespace

ProductUtilitiesCommand::ProductUtilitiesCommand() {
    on(kHandlePreInstallWarning, procedWithInstallation);
    on(kAcquireAdminElevation, acquireAdminPriviledge);
    on(kParseManifest, parseManifest);
    on(kParseProxyFile, parseProxyFile);
    on(kParseValidationFileWorkflow, parseValidationFile);
    on(kAcquireDeploymentLock, acquireDeploymentLock);
    on(kReleaseDeploymentLock, releaseDeploymentLock);
    on(kCloseWQDSession, closeNativeSession);
    on(kCleanExtractedMediaFolder, cleanExtractedFolder);

    on(kShowPII, showPII);
    on(kShowPIICommandResponse, [] {});
    on(kPIIScreenContinued, piiResponse, /*accepted=*/true);
    on(kPIIScreenCancel, piiResponse, /*accepted=*/false);

    on(kCheckForAppUpdate, checkForAppUpdatePrompt);
    on(kAppUpdateConfirmed, AppUpdateConfirmed);
    on(kAppUpdateCancelled, appUpdateCancelled);
    on(kAppUpdateKeepOld, handleAppUpdateRemoveOld, RemoveOldVersions::Keep);
    on(kAppUpdateRemoveOld, handleAppUpdateRemoveOld, RemoveOldVersions::Remove);

    on(kCheckForPreviousVersion, checkForPreviousVersion);
    on(kPrevVersionConfirmYes, handlePreviousVersionAnswer, /*install=*/true);
    on(kPrevVersionConfirmNo, handlePreviousVersionAnswer, /*install=*/false);

    on(kShowCurrentVersionUpdateConfirmationDialog, showCurrentVersionUpdateDialog);
    on(kCurrentVersionUpdateDialogConfirmed, currentVersionUpdateConfirmed);
    on(kCurrentVersionUpdateDialogCanceled, currentVersionUpdateCancelled);
    on(kCurrentVersionUpdateDialogAdvOptions, currentVersionUpdateAdvancedOptions);

    on(kShowBlockInstallDialog, showBlockInstallDialog);
    on(kBlockDialogOkClicked, blockDialogOkClicked);
    on(kBlockDialogBackClicked, blockDialogBackClicked);

    on(kUninstallShowAppPrefDialog, showAppPreferencesDialog);
    on(kUninstallKeepPrefs, handleUninstallPrefsAnswer, UninstallAnswer::KeepPreferences);
    on(kUninstallRemovePrefs, handleUninstallPrefsAnswer, UninstallAnswer::RemovePreferences);
    on(kUninstallCancel, handleUninstallPrefsAnswer, UninstallAnswer::Cancel);

    on(kLaunchApp, launchApp);
    on(kPerformPreInstallActions, performInstallActions, InstallPhase::PreInstall);
    on(kPerformPostInstallActions, performInstallActions, InstallPhase::PostInstall);

    on(kShowProductUnavailableDialog, showProductUnavailablePopup);
    on(kProductUnavailableDialogOk, [](ProductSessionData&) {});
    on(kShowAppNotApplicablePopup, showAppNotApplicablePopup);
    on(kAppNotApplicableConfirmation, productUnavailablePopupOK);
    on(kAppNotApplicableLearnMore, handleAppNotApplicableLearnMore);
    on(kAppNotApplicableAnalytics, sendIncompatibleAnalytics);
}

void ProductUtilitiesCommand::execute(const Notification& notification) {
    steps_.at(getNotificationId<std::size_t>(notification))(notification);
}

template <typename Body, typename Step, typename... Arguments>
void ProductUtilitiesCommand::on(NotificationName<Body> name, Step step, Arguments... arguments) {
    addRoute({name, steps_.size()});
    if constexpr (std::is_void_v<Body>) {
        steps_.emplace_back([=](const Notification&) { step(arguments...); });
    } else {
        steps_.emplace_back([=](const Notification& notification) { step(notification.body<Body>(), arguments...); });
    }
}

}  // namespace orvane::Pellworth
