/*
 * Builds analytics events from the present fields of a product session and sends them at once. The
 * events carry a shared pointer to the session, so it must already be held by a shared_ptr. Fields
 * such as the process names and the preferences choice must be set before the call, as they are
 * read here.
 */
#include "sessions/SessionAnalytics.h"

#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"

namespace orvane::Pellworth {

void sendConflictingProcessDialogAnalytics(SingleProductSession& session, const std::string& action) {
    sendAnalytics(
        {.eventCode = "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG",
         .eventSubCode = operationName(session.workflowType),
         .conflictingProcessDialogAction = action,
         .productSession = session.shared(),
         .params = {{"ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG_PROCESSNAME_PVALUE", session.conflictingProcessNames}}});
}

void sendUninstallStartAnalytics(SingleProductSession& session) {
    AnalyticsEventVo event{.eventCode = "ZELM_APPS_UNINSTALL_START", .productSession = session.shared()};
    // For other installers both parameters are left out, so their absence means that no choice was
    // reported, not "Remove".
    if (session.isQDSession() || session.getInstallerType() == InstallerType::PLOV) {
        event.params["ZELM_APPS_UNINSTALL_PREFERNCES_PVALUE"] = session.keepAppPreferences ? "Retain" : "Remove";
        event.params["ZELM_APPS_UNINSTALL_PREFERNCES_SOURCE_PVALUE"] = "Dialog";
    }
    sendAnalytics(std::move(event));
}

void sendUninstallCancelAnalytics(SingleProductSession& session, const std::string& source) {
    sendAnalytics({.eventCode = "ZELM_APPS_UNINSTALL_CANCEL",
                   .productSession = session.shared(),
                   .params = {{"ZELM_APPS_UNINSTALL_CANCEL_SOURCE_PVALUE", source}}});
}

void sendUninstallErrorAnalytics(SingleProductSession& session) {
    // The codes are sent empty instead of being left out.
    sendAnalytics({.eventCode = "ZELM_APPS_UNINSTALL_ERROR",
                   .productSession = session.shared(),
                   .params = {{"Error_Type", "Uninstallation Error"}, {"Error_Code", ""}, {"Error_Subcode", ""}}});
}

}  // namespace orvane::Pellworth
