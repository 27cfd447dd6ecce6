#pragma once

#include <string>

#include "framework/Notification.h"

namespace orvane::Pellworth {

class BaseDownloadAssetFile;
struct BlockInstallRequest;
struct DownloadAssetContainer;
class ProductSessionData;
class SingleProductSession;
struct UpdateAfterInstallProgress;

// The machine that works through the set-up process; the set-up process's messages arrive as text.
inline constexpr NotificationName<SingleProductSession> kExecuteQDProductStateMachine{
    "EXECUTE_QD_PRODUCT_STATE_MACHINE"};
inline constexpr NotificationName<SingleProductSession> kCancelQDProductOperation{"CANCEL_QD_PRODUCT_OPERATION"};
inline constexpr NotificationName<SingleProductSession> kCancelQDProductConflictingError{
    "CANCEL_QD_PRODUCT_CONFLICTING_ERROR"};
inline constexpr NotificationName<SingleProductSession> kRetryQDProductConflictingError{
    "RETRY_QD_PRODUCT_CONFLICTING_ERROR"};
inline constexpr NotificationName<std::string> kQDSetupMsgHandler{"QD_SETUP_MSG_HANDLER"};
inline constexpr NotificationName<SingleProductSession> kQDNativeSessionClosed{"QD_NATIVE_SESSION_CLOSED"};
inline constexpr NotificationName<SingleProductSession> kHandleQDErrorRetry{"HANDLE_QD_ERROR_RETRY"};

// Extraction.
inline constexpr NotificationName<BaseDownloadAssetFile> kAssetFileExtractStart{
    "ASSET_FILE_EXTRACT_START_NOTIFICATION"};
inline constexpr NotificationName<std::string> kExtractionProgress{"EXTRACTION_PROGRESS_NOTIFICATION"};

// Installation from media.
inline constexpr NotificationName<SingleProductSession> kFetchMediaInformation{"FETCH_MEDIA_INFORMATION"};
inline constexpr NotificationName<SingleProductSession> kParseMediaInformation{"PARSE_MEDIA_INFORMATION"};
inline constexpr NotificationName<SingleProductSession> kStartInstall{"START_INSTALL_NOTIFICATION"};
inline constexpr NotificationName<std::string> kInstallProgress{"INSTALL_PROGRESS_NOTIFICATION"};
inline constexpr NotificationName<DownloadAssetContainer> kCancelCurrentInstallFile{"CANCEL_CURRENT_INSTALL_FILE"};
inline constexpr NotificationName<SingleProductSession> kGenerateDeploymentFileNonPLOV{
    "GENERATE_DEPLOYMENT_FILE_NON_PLOV"};
inline constexpr NotificationName<SingleProductSession> kResumeInstall{"RESUME_INSTALL_NOTIFICATION"};
inline constexpr NotificationName<UpdateAfterInstallProgress> kUpdateAfterInstallDLProgress{
    "UPDATE_AFTER_INSTALL_DL_PROGRESS_NOTIFICATION"};
inline constexpr NotificationName<UpdateAfterInstallProgress> kUpdateAfterInstallILProgress{
    "UPDATE_AFTER_INSTALL_IL_PROGRESS_NOTIFICATION"};

// Elevation, descriptor files, the deployment lock and clean-up.
inline constexpr NotificationName<SingleProductSession> kHandlePreInstallWarning{"HANDLE_PRE_INSTALL_WARNING"};
inline constexpr NotificationName<SingleProductSession> kAcquireAdminElevation{"ACQUIRE_ADMIN_ELEVATION"};
inline constexpr NotificationName<SingleProductSession> kParseManifest{"PARSE_MANIFEST_NOTIFICATION"};
inline constexpr NotificationName<SingleProductSession> kParseProxyFile{"PARSE_PROXY_FILE_NOTIFICATION"};
inline constexpr NotificationName<DownloadAssetContainer> kParseValidationFileWorkflow{
    "PARSE_VALIDATION_FILE_WORKFLOW"};
inline constexpr NotificationName<SingleProductSession> kAcquireDeploymentLock{"ACQUIRE_DEPLOYMENT_LOCK"};
inline constexpr NotificationName<SingleProductSession> kReleaseDeploymentLock{"RELEASE_DEPLOYEMENT_LOCK"};
inline constexpr NotificationName<SingleProductSession> kCloseWQDSession{"CLOSE_WQD_SESSION_NOTIFICATION"};
inline constexpr NotificationName<DownloadAssetContainer> kCleanExtractedMediaFolder{"CLEAN_EXTRACTED_MEDIA_FOLDER"};

// The personal-information notice.
inline constexpr NotificationName<SingleProductSession> kShowPII{"SHOW_PII_COMMAND"};
inline constexpr NotificationName<> kShowPIICommandResponse{"SHOW_PII_COMMAND_RESPOSE"};
inline constexpr NotificationName<SingleProductSession> kPIIScreenContinued{"PII_SCREEN_CONTINUED"};
inline constexpr NotificationName<SingleProductSession> kPIIScreenCancel{"PII_SCREEN_CANCEL_COMMAND"};

// The app-update prompt.
inline constexpr NotificationName<SingleProductSession> kCheckForAppUpdate{"CHECK_FOR_APP_UPDATE"};
inline constexpr NotificationName<SingleProductSession> kAppUpdateConfirmed{"APP_UPDATE_CONFIRMED"};
inline constexpr NotificationName<SingleProductSession> kAppUpdateCancelled{"APP_UPDATE_CANCELLED"};
inline constexpr NotificationName<> kAppUpdateKeepOld{"APP_UPDATE_KEEP_OLD"};
inline constexpr NotificationName<> kAppUpdateRemoveOld{"APP_UPDATE_REMOVE_OLD"};

// The previous-version prompt and the current-version update dialog.
inline constexpr NotificationName<SingleProductSession> kCheckForPreviousVersion{"CHECK_FOR_PREVIOUS_VERSION"};
inline constexpr NotificationName<SingleProductSession> kPrevVersionConfirmYes{"PREV_VERSION_CONFIRM_YES"};
inline constexpr NotificationName<SingleProductSession> kPrevVersionConfirmNo{"PREV_VERSION_CONFIRM_NO"};
inline constexpr NotificationName<SingleProductSession> kShowCurrentVersionUpdateConfirmationDialog{
    "SHOW_CURRENT_VERSION_UPDATE_CONFIRMATION_DIALOG"};
inline constexpr NotificationName<SingleProductSession> kCurrentVersionUpdateDialogConfirmed{
    "CURRENT_VERSION_UPDATE_DIALOG_CONFIRMED"};
inline constexpr NotificationName<SingleProductSession> kCurrentVersionUpdateDialogCanceled{
    "CURRENT_VERSION_UPDATE_DIALOG_CANCELED"};
inline constexpr NotificationName<SingleProductSession> kCurrentVersionUpdateDialogAdvOptions{
    "CURRENT_VERSION_UPDATE_DIALOG_ADV_OPTIONS_COMMAND"};

// The block-install dialog.
inline constexpr NotificationName<BlockInstallRequest> kShowBlockInstallDialog{"SHOW_BLOCK_INSTALL_DIALOG_COMMAND"};
inline constexpr NotificationName<BlockInstallRequest> kBlockDialogOkClicked{"BLOCK_DIALOG_OK_CLICKED_COMMAND"};
inline constexpr NotificationName<BlockInstallRequest> kBlockDialogBackClicked{"BLOCK_DIALOG_BACK_CLICKED_COMMAND"};

// The uninstall preferences dialog.
inline constexpr NotificationName<SingleProductSession> kUninstallShowAppPrefDialog{"UNINSTALL_SHOW_APP_PREF_DIALOG"};
inline constexpr NotificationName<SingleProductSession> kUninstallKeepPrefs{"UNINSTALL_KEEP_PREFS"};
inline constexpr NotificationName<SingleProductSession> kUninstallRemovePrefs{"UNINSTALL_REMOVE_PREFS"};
inline constexpr NotificationName<SingleProductSession> kUninstallCancel{"UNINSTALL_CANCEL"};

// Launch and install actions.
inline constexpr NotificationName<ProductSessionData> kLaunchApp{"LAUNCH_APP_COMMAND"};
inline constexpr NotificationName<ProductSessionData> kPerformPreInstallActions{"PERFORM_PRE_INSTALL_ACTIONS"};
inline constexpr NotificationName<ProductSessionData> kPerformPostInstallActions{"PERFORM_POST_INSTALL_ACTIONS"};

// Products that cannot be installed.
inline constexpr NotificationName<ProductSessionData> kShowProductUnavailableDialog{
    "SHOW_PRODUCT_UNAVAILABLE_DIALOG_COMMAND"};
inline constexpr NotificationName<ProductSessionData> kProductUnavailableDialogOk{
    "PRODUCT_UNAVAILABLE_DIALOG_OK_COMMAND"};
inline constexpr NotificationName<ProductSessionData> kShowAppNotApplicablePopup{
    "SHOW_APP_NOT_APPLICABLE_POPUP_COMMAND"};
inline constexpr NotificationName<SingleProductSession> kAppNotApplicableConfirmation{
    "APP_NOT_APPLICABLE_CONFIRMATION_COMMAND"};
inline constexpr NotificationName<ProductSessionData> kAppNotApplicableLearnMore{
    "APP_NOT_APPLICABLE_LEARN_MORE_COMMAND"};
inline constexpr NotificationName<> kAppNotApplicableAnalytics{"APP_NOT_APPLICABLE_ANALYTICS_COMMAND"};

}  // namespace orvane::Pellworth
