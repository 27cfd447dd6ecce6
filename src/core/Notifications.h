#pragma once

#include <string>

#include "framework/Notification.h"

namespace orvane::Pellworth {

struct MessageDataVo;
class ProductSessionData;
enum class QueueType;
struct SessionQueueJob;
struct WorkflowRequestVo;

// Starting the business layer and the loads of the panel.
inline constexpr NotificationName<> kApplicationStartup{"APPLICATION_STARTUP"};
inline constexpr NotificationName<MessageDataVo> kHandleRelaunchWorkflow{"HANDLE_RELAUNCH_WORKFLOW_COMMAND"};
inline constexpr NotificationName<> kInitBusinessLayer{"INIT_BUSINESS_LAYER"};
inline constexpr NotificationName<> kStartTarnwickWorkflow{"START_TARNWICK_WORKFLOW_COMMAND"};
inline constexpr NotificationName<> kResetAllData{"RESET_ALL_DATA_COMMAND"};
inline constexpr NotificationName<> kPeriodicRefresh{"PeriodicRefresh"};
inline constexpr NotificationName<> kTriggerAppsRefresh{"TRIGGER_APPS_REFRESH_COMMAND"};
/// The body is the path of a launch input document.
inline constexpr NotificationName<std::string> kParseInputDownloadRequest{"PARSE_INPUT_DOWNLOAD_REQUEST_COMMAND"};

// Events of the start-up state machine. Without a request, the machine goes on with the one that it serves.
inline constexpr OptionalBodyName<WorkflowRequestVo> kExecuteWorkflow{"EXECUTE_WORKFLOW"};
/// The body, when there is one, is the interface layer's error document.
inline constexpr OptionalBodyName<std::string> kAvailableProductsFetched{"AVAILABLE_PRODUCTS_FETCHED"};
inline constexpr NotificationName<> kProductsInfoParsed{"PRODUCTS_INFO_PARSED"};
inline constexpr NotificationName<> kIconsPrefetched{"ICONS_PREFETCHED"};
inline constexpr NotificationName<> kUserContextPrefetched{"USER_CONTEXT_PREFETCHED"};
/// True when the updater must update itself.
inline constexpr NotificationName<bool> kVPKUpdateCheckResult{"VPK_UPDATE_CHECK_RESULT_COMMAND"};
inline constexpr NotificationName<> kUpdatesPreferencesReadComplete{"UPDATES_PREFERENCES_READ_COMPLETE"};
inline constexpr NotificationName<> kAvailableUpdatesFetched{"AVAILABLE_UPDATES_FETCHED"};
inline constexpr NotificationName<> kSignOutComplete{"SIGN_OUT_COMPLETE_NOTIFICATION"};

// Steps of a load.
inline constexpr NotificationName<> kExecuteWorkflowManager{"EXECUTE_WORKFLOW_MANAGER"};
inline constexpr NotificationName<> kInitialViewShow{"INITIAL_VIEW_SHOW"};
inline constexpr NotificationName<> kResolveInstallLanguage{"RESOLVE_INSTALL_LANGUAGE"};
inline constexpr NotificationName<> kPopulateSystemInfo{"POPULATE_SYSTEM_INFO"};
inline constexpr NotificationName<> kPreprocessApplet{"PREPROCESS_APPLET"};
inline constexpr NotificationName<> kReadGlobalPref{"READ_GLOBAL_PREF_COMMAND"};
/// Announces that the panel's own native sessions are about to be closed.
inline constexpr NotificationName<> kFinalize{"FINALIZE_COMMAND"};

// The user.
inline constexpr NotificationName<MessageDataVo> kUserSignin{"USER_SIGNIN_COMMAND"};
inline constexpr NotificationName<> kUserSignout{"USER_SIGNOUT_COMMAND"};
inline constexpr NotificationName<> kFetchAccessToken{"FETCH_ACCESS_TOKEN"};

// The job queues.
inline constexpr NotificationName<SessionQueueJob> kAddJobInSessionQueue{"addJobInSessionQueueSignal"};
/// Completes the job if it runs, withdraws it if it waits, and is harmless otherwise.
inline constexpr NotificationName<SessionQueueJob> kRemoveJobFromSessionQueue{"removeJobFromSessionQueueSignal"};
/// Completes whichever job of that type runs.
inline constexpr NotificationName<QueueType> kSessionQueueJobComplete{"sessionQueueJobCompleteSignal"};

// The header bar; see also SessionQueueJob::forHeaderBar.
inline constexpr NotificationName<ProductSessionData> kSelectedForHeaderBar{"selectedForHeaderBarSignal"};
inline constexpr NotificationName<ProductSessionData> kRemoveFromHeaderBarQueue{"removeFromHeaderBarQueueSignal"};

// What concerns all product and update sessions.
inline constexpr NotificationName<> kSessionStart{"sessionStartSignal"};
inline constexpr NotificationName<> kSessionStop{"sessionStopSignal"};
inline constexpr NotificationName<> kSessionsQuitInitiate{"sessionsQuitInitiateSignal"};
inline constexpr NotificationName<> kSessionsCancelInitiate{"sessionsCancelInitiateSignal"};
inline constexpr NotificationName<> kCloseErrorStateSessions{"CLOSE_ERROR_STATE_SESSIONS_CMD"};
inline constexpr NotificationName<> kRetryAutoRecoverableSessions{"RETRY_AUTO_RECOVERABLE_SESSIONS_CMD"};
inline constexpr NotificationName<MessageDataVo> kCommonNativeDataHandle{"commonNativeDataHandleSignal"};

}  // namespace orvane::Pellworth
