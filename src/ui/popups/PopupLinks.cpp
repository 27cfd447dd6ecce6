#include "ui/popups/PopupLinks.h"

#include "install/Notifications.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/events/WebLinks.h"
#include "ui/popups/PopupRequestVo.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "util/ProcessUtils.h"

namespace orvane::Pellworth {
namespace {

template <typename Body>
bool primaryButtonSends(const PopupRequestVo& popup, NotificationName<Body> name) {
    return popup.primaryButton.notification.name() == name.text;
}

/// The session that the primary button would answer, or null.
template <typename SessionType>
std::shared_ptr<SessionType> askingSession(const PopupRequestVo& popup, const SessionRegistry<SessionType>& registry) {
    for (const auto& [key, session] : registry.sessionsByKey()) {
        if (popup.primaryButton.notification.isAbout(session)) return session;
    }
    return nullptr;
}

void followAppUpdateLink(const PopupRequestVo& popup) {
    if (popup.hyperlinks.empty()) return;
    ProcessUtils::openURLInBrowser(popup.hyperlinks.front().target);
    if (const auto session = popup.session.lock()) session->appUpdateLearnMoreClicked = true;
}

void reportConflictLink(const PopupRequestVo& popup) {
    constexpr const char* kProcessNames = "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG_PROCESSNAME_PVALUE";
    AnalyticsEventVo event{.eventCode = "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG",
                           .conflictingProcessDialogAction = "LearnMore"};
    if (primaryButtonSends(popup, kHandleUpdateConflictingProcessRetry)) {
        event.eventSubCode = "Update";
        if (const auto update = askingSession(popup, updateSessions())) {
            event.updateSession = update;
            event.params[kProcessNames] = update->conflictingProcessList;
        }
    } else if (const auto session = askingSession(popup, productSessions())) {
        event.eventSubCode = session->isUninstallWorkflow() ? "Uninstall" : "Install";
        event.productSession = session;
        event.params[kProcessNames] = session->conflictingProcessNames;
    }
    sendAnalytics(std::move(event));
}

void reportNoticeLink(const PopupRequestVo& popup) {
    sendIngestAnalytics({.eventCode = "INGEST_PII_DIALOG", .eventSubCode = "LEARN_MORE_CLICK"});
    if (const auto session = popup.session.lock()) session->piiLearnMoreClicked = true;
}

/// Three dialogs share this style: one product's update, update-all, and the refusal to install beside an old version.
void reportUpdateDialogLink(const PopupRequestVo& popup) {
    AnalyticsEventVo event{.productSession = askingSession(popup, productSessions())};
    if (primaryButtonSends(popup, kBlockDialogOkClicked)) {
        event.eventCode = "ZELM_TARNWICK_KALVEXUPDATE_Dialog";
        event.params = {{"ZELM_TARNWICK_KALVEXUPDATE_Dialog_ACTION_PVALUE", "LearnMore"}};
    } else {
        const bool isUpdateAll = primaryButtonSends(popup, kHandleUpdateAllCurrentVersionsConfirmed);
        event.eventCode = "ZELM_TARNWICK_AppUpDateToLatest_Dialog";
        event.params = {
            {"ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_ACTION_PVALUE", "LearnMore"},
            {"ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_SOURCE_PVALUE", isUpdateAll ? "UpdateAllButton" : "UpdateButton"}};
    }
    sendAnalytics(std::move(event));
}

}  // namespace

void followPopupLink(const PopupRequestVo& popup) {
    if (popup.linkNotification) {
        popup.linkNotification.send();
        return;
    }

    switch (popup.type) {
        case PopupType::FullAppUpdateConfirmation: return followAppUpdateLink(popup);
        case PopupType::ConflictingProcess: reportConflictLink(popup); break;
        case PopupType::PII: reportNoticeLink(popup); break;
        case PopupType::FullAppUpdateConfirmationWithAdvancedOptions: reportUpdateDialogLink(popup); break;
        default: break;
    }

    if (popup.type != PopupType::ErrorForm && !popup.hyperlinks.empty()) {
        openUrlWithSignIn(popup.hyperlinks.front().target);
    } else if (popup.error) {
        openUrlWithSignIn(popup.error->errorLink.target);
    }
}

}  // namespace orvane::Pellworth
