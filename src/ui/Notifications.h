#pragma once

#include <string>

#include "framework/Notification.h"

namespace orvane::Pellworth {

struct AnalyticsEventVo;
struct InstallationCompleteRequest;
struct MessageDataVo;
struct PopupRequestVo;
class ProductSessionData;

// Events of the user interface.
inline constexpr NotificationName<MessageDataVo> kHandleSessionRelatedUIEvents{
    "HANDLE_SESSION_RELATED_UI_EVENTS_COMMAND"};

// Pop-ups. The manager shares the request from the moment it is shown, so create it with make_shared.
inline constexpr NotificationName<PopupRequestVo> kShowPopupDialog{"showPopupDialogSignal"};
inline constexpr NotificationName<> kHidePopupDialog{"hidePopupDialogSignal"};
inline constexpr NotificationName<PopupRequestVo> kSendPopupToUI{"sendPopupToUISignal"};
inline constexpr NotificationName<MessageDataVo> kReceivePopupEventFromUI{"receivePopupEventFromUISignal"};
inline constexpr NotificationName<> kFlushPopupQueue{"flushPopupQueueSignal"};

// The proxy dialog's answers. The names are crossed: the first reports new credentials, the second a cancel.
inline constexpr NotificationName<MessageDataVo> kProxyPopUpCancelSignal{"PROXY_POP_UP_CANCEL_SIGNAL"};
inline constexpr NotificationName<MessageDataVo> kProxyCredentialContinueClicked{"PROXY_CREDENTIAL_CONTINUE_CLICKED"};

// Preferences.
inline constexpr NotificationName<> kLoadPreferencesForCurrent{"LOAD_PREFERENCES_FOR_CURRENT"};
inline constexpr NotificationName<> kShowPreferences{"SHOW_PREFERENCES"};
inline constexpr NotificationName<MessageDataVo> kPrefSave{"PREF_SAVE_NOTIFICATION"};
inline constexpr NotificationName<MessageDataVo> kPrefsBrowse{"PREFS_BROWSE_NOTIFICATION"};
inline constexpr NotificationName<> kPrefCancel{"PREF_CANCEL_NOTIFICATION"};

// Errors of the whole panel; the body is an error document.
inline constexpr OptionalBodyName<std::string> kGlobalErrorHandler{"GLOBAL_ERROR_HANDLER"};
inline constexpr NotificationName<std::string> kDownloadErrorHandler{"DOWNLOAD_ERROR_HANDLER"};
inline constexpr NotificationName<> kGlobalErrorRetryHandler{"GLOBAL_ERROR_RETRY_HANDLER"};

// Desktop notifications.
inline constexpr NotificationName<> kSendAvailableUpdates{"SEND_AVAILABLE_UPDATES_NOTIFICATION_COMMAND"};
inline constexpr NotificationName<> kSendNewVersionUpdates{"SEND_NEW_VERSION_UPDATES_NOTIFICATION_COMMAND"};
inline constexpr NotificationName<ProductSessionData> kSendUpdateComplete{"SEND_UPDATE_COMPLETE_NOTIFICATION"};
inline constexpr NotificationName<ProductSessionData> kSendAppUpdateComplete{"SEND_APP_UPATE_COMPLATE_NOTIFICATION"};
inline constexpr NotificationName<MessageDataVo> kUpdateIgnore{"UPDATE_IGNORE_COMMAND"};
inline constexpr NotificationName<MessageDataVo> kNewappUpdateIgnore{"NEWAPP_UPDATE_IGNORE_COMMAND"};
inline constexpr OptionalBodyName<InstallationCompleteRequest> kInstallationComplete{"INSTALLATION_COMPLETE_COMMAND"};

// Analytics.
inline constexpr NotificationName<AnalyticsEventVo> kSendAnalytics{"SEND_ANALYTICS_COMMAND"};
inline constexpr NotificationName<AnalyticsEventVo> kSendIngestAnalytics{"SEND_INGEST_ANALYTICS_COMMAND"};

}  // namespace orvane::Pellworth
