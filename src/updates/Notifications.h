#pragma once

#include <string>

#include "framework/Notification.h"

namespace orvane::Pellworth {

struct MessageDataVo;
struct SessionNotificationVo;
struct SessionRequestVo;
class SingleUpdateSession;
struct UpdateAllOptionsVo;
struct UpdateAllRequest;

// The update check and the updater's preferences.
inline constexpr NotificationName<> kFetchAvailableUpdates{"FETCH_AVAILABLE_UPDATES"};
inline constexpr NotificationName<MessageDataVo> kUpdatesFetchResult{"UPDATES_FETCH_RESULT"};
inline constexpr NotificationName<> kParseAvailableUpdates{"PARSE_AVAILABLE_UPDATES"};
inline constexpr NotificationName<> kReadUpdatesPreference{"READ_UPDATES_PREFERENCE"};
inline constexpr NotificationName<MessageDataVo> kOnGetPreferencesComplete{"onGetPreferencesComplete"};
inline constexpr NotificationName<> kPopulateUpdaterPrefs{"populateUpdaterPrefsSignal"};

// The self-update. The check's name does end in a blank.
inline constexpr NotificationName<> kCheckForVPKUpdate{"CHECK_FOR_VPK_UPDATE_COMMAND "};
inline constexpr NotificationName<> kTriggerVPKUpdate{"TRIGGER_VPK_UPDATE_COMMAND"};

// Automatic updates and update-all.
inline constexpr NotificationName<> kPerformAutoUpdatesAndInstalls{"PERFORM_AUTO_UPDATES_AND_INSTALLS"};
inline constexpr OptionalBodyName<UpdateAllOptionsVo> kHandleUpdateAllCurrentVersions{
    "HANDLE_UPDATE_ALL_CURRENT_VERSIONS_COMMAND"};
inline constexpr NotificationName<> kHandleUpdateAllPreviousVersions{"HANDLE_UPDATE_ALL_PREVIOUS_VERSIONS_COMMAND"};
inline constexpr NotificationName<> kHandleUpdateAllQDPatchUpdates{"HANDLE_UPDATE_ALL_QD_PATCH_UPDATES_COMMAND"};
inline constexpr NotificationName<UpdateAllRequest> kHandleUpdateAllCurrentVersionsConfirmed{
    "HANDLE_UPDATE_ALL_CURRENT_VERSIONS_CONFIRMED_COMMAND"};
inline constexpr NotificationName<UpdateAllRequest> kHandleUpdateAllCurrentVersionsCanceled{
    "HANDLE_UPDATE_ALL_CURRENT_VERSIONS_CANCELED_COMMAND"};
inline constexpr NotificationName<UpdateAllRequest> kHandleUpdateAllAdvOptions{"HANDLE_UPDATE_ALL_ADV_OPTIONS_COMMAND"};
inline constexpr NotificationName<UpdateAllRequest> kHandleConflictingProcessesVerified{
    "HANDLE_CONFLICTING_PROCESSES_VERIFIED_COMMAND"};
inline constexpr NotificationName<UpdateAllRequest> kHandleConflictingProcessesCanceled{
    "HANDLE_CONFLICTING_PROCESSES_CANCELED_COMMAND"};
inline constexpr NotificationName<UpdateAllRequest> kUpdateAllConflictingProcessLink{
    "UPDATE_ALL_CONFLICTING_PROCESS_LINK_NOTIFICATION"};

// Starting an update session, and the interface layer's messages before they are routed.
inline constexpr NotificationName<SessionRequestVo> kInitKTRUpdateSession{"initKTRUpdateSessionSignal"};
inline constexpr NotificationName<MessageDataVo> kHandleNativeDataForKTRUpdatesWorkflow{
    "handleNativeDataForKTRUpdatesWorkflowSignal"};

// Events of the update machine, and the step of its current state.
inline constexpr NotificationName<SessionNotificationVo> kExecuteKTRUpdateWorkflow{"executeKTRUpdateWorkflowSignal"};
inline constexpr NotificationName<SessionNotificationVo> kUpdateSessionCancel{"updateSessionCancelSignal"};
inline constexpr NotificationName<SessionNotificationVo> kUpdateDownloadComplete{"updateDownloadCompleteSignal"};
inline constexpr NotificationName<SessionNotificationVo> kUpdateSessionClosed{"updateSessionClosedSignal"};
inline constexpr NotificationName<SessionNotificationVo> kUpdateDeployLockAcquired{"updateDeployLockAcquiredSignal"};
inline constexpr NotificationName<SessionNotificationVo> kUpdateInstallComplete{"updateInstallCompleteSignal"};
inline constexpr NotificationName<SessionNotificationVo> kUpdateDownloadCancelled{"updateDownloadCancelledSignal"};
inline constexpr NotificationName<SessionNotificationVo> kUpdateConflictingProcessCheckSuccessful{
    "updateConflictingProcessCheckSuccessfulSignal"};
inline constexpr NotificationName<SessionNotificationVo> kUpdateConflictingProcessLinkClick{
    "updateConflictingProcessLinkClickSignal"};
inline constexpr NotificationName<SessionNotificationVo> kExecuteUpdateSessionStateWorker{
    "executeUpdateSessionStateWorker"};

// Elevation, closing and requests that concern every update.
inline constexpr NotificationName<SingleUpdateSession> kAcquireElevationToUpdate{"acquireElevationToUpdateSignal"};
inline constexpr NotificationName<SingleUpdateSession> kCloseUpdateSession{"closeUpdateSessionSignal"};
inline constexpr NotificationName<> kUpdateQuitButtonYes{"updateQuitButtonYesSignal"};
inline constexpr NotificationName<> kUpdateAll{"updateAllSignal"};

// Download.
inline constexpr NotificationName<SingleUpdateSession> kStartUpdatesDownload{"startUpdatesDownloadSignal"};
inline constexpr NotificationName<SingleUpdateSession> kCancelCurrentUpdateDownload{
    "cancelCurrentUpdateDownloadSignal"};
inline constexpr NotificationName<SessionNotificationVo> kHandleUpdateDownloadProgress{
    "handleUpdateDownloadProgressSignal"};
inline constexpr NotificationName<SessionNotificationVo> kHandleUpdateDownloadError{"handleUpdateDownloadErrorSignal"};

// Installation.
inline constexpr NotificationName<SingleUpdateSession> kStartUpdatesInstall{"startUpdatesInstallSignal"};
inline constexpr NotificationName<SingleUpdateSession> kCancelCurrentUpdateInstall{"cancelCurrentUpdateInstallSignal"};
inline constexpr NotificationName<SingleUpdateSession> kContinueUpdatesInstall{"continueUpdatesInstallSignal"};
inline constexpr NotificationName<SingleUpdateSession> kAcquireUpdateDeployLock{"acquireUpdateDeployLockSignal"};
inline constexpr NotificationName<SingleUpdateSession> kReleaseUpdateDeployLock{"releaseUpdateDeployLockSignal"};
inline constexpr NotificationName<SessionNotificationVo> kHandleUpdateInstallProgress{
    "handleUpdateInstallProgressSignal"};
inline constexpr NotificationName<SessionNotificationVo> kHandleUpdateInstallError{"handleUpdateInstallErrorSignal"};

// Errors; the text is an error document.
inline constexpr OptionalBodyName<std::string> kHandleUpdateError{"handleUpdateErrorSignal"};
inline constexpr NotificationName<SingleUpdateSession> kHandleUpdateErrorCancel{"handleUpdateErrorCancelSignal"};
inline constexpr NotificationName<SingleUpdateSession> kHandleUpdateErrorRetry{"handleUpdateErrorRetrySignal"};
inline constexpr NotificationName<SingleUpdateSession> kHandleUpdateErrorAutoRetry{"handleUpdateErrorAutoRetrySignal"};
inline constexpr NotificationName<SingleUpdateSession> kHandleUpdateConflictingProcessRetry{
    "handleUpdateConflictingProcessRetrySignal"};
inline constexpr NotificationName<SingleUpdateSession> kHandleUpdateConflictingProcessCancel{
    "handleUpdateConflictingProcessCancelSignal"};

}  // namespace orvane::Pellworth
