#pragma once

#include <string>

#include "framework/Notification.h"

namespace orvane::Pellworth {

struct DownloadAssetContainer;
class DownloadableFile;
struct MessageDataVo;
struct OlderVersionUninstallRequest;
class ProductSessionData;
struct ProductSessionNotificationVo;
struct RequestContextVo;
class SingleProductSession;
struct UpdateAfterInstallCompleteVo;

// Starting sessions.
inline constexpr NotificationName<> kProcessInputDownloadRequest{"PROCESS_INPUT_DOWNLOAD_REQUEST_COMMAND"};
inline constexpr NotificationName<ProductSessionData> kInitDownloadWorkflow{"INIT_DOWNLOAD_WORKFLOW"};
inline constexpr NotificationName<ProductSessionData> kInitUninstallWorkflow{"INIT_UNINSTALL_WORKFLOW"};
/// The same name, for an older version that an installation removes. It is sent with the type kAppUpdateType.
inline constexpr NotificationName<OlderVersionUninstallRequest> kInitOlderVersionUninstall{kInitUninstallWorkflow.text};
inline constexpr std::string_view kAppUpdateType = "AppUpdate";

// Messages of the interface layer, before they are routed.
inline constexpr NotificationName<MessageDataVo> kHandleProductSessionNativeData{"HANDLE_PRODUCT_SESSION_NATIVE_DATA"};

// Events of the download-and-media machine; a text is the interface layer's "output" document.
inline constexpr NotificationName<SingleProductSession> kExecuteProductDownloadWorkflow{
    "EXEUCTE_PRODUCT_DOWNLOAD_WORKFLOW"};
inline constexpr NotificationName<std::string> kWQDDownloadPrepared{"WQD_DOWNLOAD_PREPARED_NOTIFICATION"};
inline constexpr NotificationName<SingleProductSession> kProductDownloadComplete{"productDownloadCompleteSignal"};
inline constexpr NotificationName<std::string> kAssetFileExtractComplete{"ASSET_FILE_EXTRACT_COMPLETE_NOTIFICATION"};
inline constexpr NotificationName<SingleProductSession> kMediaInformationParsed{
    "MEDIA_INFORMATION_PARSED_NOTIFICATION"};
inline constexpr NotificationName<std::string> kInstallComplete{"INSTALL_COMPLETE_NOTIFICATION"};
inline constexpr NotificationName<std::string> kDeploymentLockAcquired{"DEPLOYMENT_LOCK_ACQUIRED_NOTIFICATION"};
inline constexpr NotificationName<std::string> kCloseSessionComplete{"closeSessionCompleteSignal"};
inline constexpr NotificationName<SingleProductSession> kProductCancelClicked{"PRODUCT_CANCEL_CLICKED"};
inline constexpr NotificationName<> kQuitButtonYes{"QUIT_BUTTON_YES_NOTIFICATION"};
inline constexpr NotificationName<std::string> kUninstallComplete{"UNINSTALL_COMPLETE_NOTIFICATION"};
inline constexpr NotificationName<SingleProductSession> kCheckUpdatesComplete{"CHECK_UPDATES_COMPLETE_NOTIFICATION"};
inline constexpr NotificationName<UpdateAfterInstallCompleteVo> kApplyUpdatesComplete{
    "APPLY_UPDATES_COMPLETE_NOTIFICATION"};
inline constexpr NotificationName<SingleProductSession> kOlderVersionUninstallComplete{
    "OLDER_VERSION_UNINSTALL_COMPLETE_NOTIFICATION"};
inline constexpr NotificationName<SingleProductSession> kInstallRepairComplete{"INSTALL_REPAIR_COMPLETE_NOTIFICATION"};
inline constexpr NotificationName<SingleProductSession> kConflictingProcessLink{
    "CONFLICTING_PROCESS_LINK_NOTIFICATION_COMMAND"};

// The step of the session's current state.
inline constexpr NotificationName<ProductSessionNotificationVo> kExecuteProductSessionWorkflow{
    "EXECUTE_PRODUCT_SESSION_WORKFLOW"};

// Downloads.
inline constexpr NotificationName<SingleProductSession> kValidateProductDownloadWorkflow{
    "VALIDATE_PRODUCT_DOWNLOAD_WORKFLOW"};
inline constexpr NotificationName<DownloadableFile> kPrepareDownloadWorkflow{"PREPARE_DOWNLOAD_WORKFLOW"};
inline constexpr NotificationName<DownloadableFile> kStartDownloadWorkflow{"START_DOWNLOAD_WORKFLOW"};
inline constexpr NotificationName<std::string> kWQDProgress{"WQD_PROGRESS_NOTIFICATION"};
inline constexpr NotificationName<DownloadAssetContainer> kCleanAssetFile{"CLEAN_ASSET_FILE"};
inline constexpr NotificationName<DownloadableFile> kResumeButton{"RESUME_BUTTON_NOTIFICATION"};

// The conflicting-process check.
inline constexpr NotificationName<RequestContextVo> kCheckForConflictingProcess{"CHECK_FOR_CONFLICTING_PROCESS"};
inline constexpr NotificationName<RequestContextVo> kHandleConflictingProcessResponse{
    "HANDLE_CONFLICTING_PROCESS_RESPONSE"};

// The uninstall machine.
inline constexpr NotificationName<SingleProductSession> kExecuteProductUninstallWorkflow{
    "EXEUCTE_PRODUCT_UNINSTALL_WORKFLOW"};
inline constexpr NotificationName<SingleProductSession> kEndUninstallWorkflow{"END_UNINSTALL_WORKFLOW"};
inline constexpr NotificationName<std::string> kHandleUninstallProgress{"HANDLE_UNINSTALL_PROGRESS"};
inline constexpr NotificationName<SingleProductSession> kHandleRetryClicked{"HANDLE_RETRY_CLICKED"};
inline constexpr NotificationName<SingleProductSession> kKOBConflictingProcessCheckSuccess{
    "KOB_CONFLICTING_PROCESS_CHECK_SUCCESS"};
inline constexpr NotificationName<SingleProductSession> kKOBConflictingProcessCheckCancel{
    "KOB_CONFLICTING_PROCESS_CHECK_CANCEL"};
inline constexpr NotificationName<SingleProductSession> kKOBConflictingProcessLinkClick{
    "KOB_CONFLICTING_PROCESS_LINK_CLICK"};
inline constexpr NotificationName<SingleProductSession> kUninstallWQDSessionClosed{
    "UNINSTALL_WQD_SESSION_CLOSED_COMMAND"};

// Product errors; the body is an error document.
inline constexpr NotificationName<std::string> kHandleError{"HANDLE_ERROR_NOTIFICATION"};
inline constexpr NotificationName<std::string> kProductDownloadError{"PRODUCT_DOWNLOAD_ERROR"};
inline constexpr NotificationName<std::string> kExtractionError{"EXTRACTION_ERROR_NOTIFICATION"};
inline constexpr NotificationName<std::string> kProductInstallErrorHandle{"PRODUCT_INSTALL_ERROR_HANDLE"};

// The user's retry of a product error; the body is the product key.
inline constexpr NotificationName<std::string> kProductRetryButtonClicked{"PRODUCT_RETRY_BUTTON_CLICKED"};

// The other answers to product errors.
inline constexpr NotificationName<> kProductErrorCancelClicked{"PRODUCT_ERROR_CANCEL_CLICKED"};
inline constexpr NotificationName<SingleProductSession> kProductRetryButtonSimulatedClicked{
    "PRODUCT_RETRY_BUTTON_SIMULATED_CLICKED"};
inline constexpr NotificationName<SingleProductSession> kProductConflictingRetryButtonClicked{
    "PRODUCT_CONFLICTING_RETRY_BUTTON_CLICKED"};
inline constexpr NotificationName<SingleProductSession> kProductConflictingCancelClicked{
    "PRODUCT_CONFLICTING_CANCEL_CLICKED"};
inline constexpr NotificationName<SingleProductSession> kProductProxyRetryButtonClicked{
    "PRODUCT_PROXY_RETRY_BUTTON_CLICKED"};
inline constexpr NotificationName<SingleProductSession> kProductProxyErrorCancelClicked{
    "PRODUCT_PROXY_ERROR_CANCEL_CLICKED"};
inline constexpr NotificationName<SingleProductSession> kPreInstallWarningCancel{
    "PRE_INSTALL_WARNING_CANCEL_NOTIFICATION"};
inline constexpr NotificationName<SingleProductSession> kPreInstallWarningConfirmation{
    "PRE_INSTALL_WARNING_CONFIRMATION_NOTIFICATION"};

}  // namespace orvane::Pellworth
