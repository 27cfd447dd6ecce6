#pragma once

#include <set>
#include <string>
#include <string_view>

#include "framework/Notification.h"
#include "sessions/conflicts/ConflictingProcess.h"

/// What sessions and update-all runs share in asking for the conflicting-process check and hearing its answers.
namespace orvane::Pellworth {

struct AnalyticsEventVo;
class ProductSessionData;
struct RequestContextVo;
class SingleProductSession;

/// The notifications by which a machine hears how its check ended.
struct ConflictCheckAnswers {
    NotificationName<SingleProductSession> proceed;
    NotificationName<SingleProductSession> cancel;
    NotificationName<SingleProductSession> link;
};

/// The builds whose processes must not run while the session installs: its own and the older ones that it removes.
std::set<ConflictingProcessProduct> collectBuildsToInstallAndRemove(SingleProductSession& session);

/// Fills the session's request, for the caller to send with kCheckForConflictingProcess.
void prepareConflictCheck(SingleProductSession& session, std::set<ConflictingProcessProduct> builds,
                          ConflictCheckAnswers answers);

/// Makes the check, and its dialog, that of this product's run.
void nameProductInCheck(RequestContextVo& request, const ProductSessionData& product);
/// Gives the request the event that will report its dialog, in place of that of an earlier check.
void attachDialogEvent(RequestContextVo& request, AnalyticsEventVo event);

/// The title of the session's conflicting-process dialogs.
std::string conflictDialogTitle(const SingleProductSession& session);

inline constexpr const char* kConflictDialogActionParameter =
    "ZELM_TARNWICK_DOWNLOAD_CONFLICTINGPROCESS_DIALOG_ACTION_PVALUE";

/// Sends the request's analytics event, if it has one, with what the user did: "Cancel" or "LearnMore".
void reportConflictDialogAction(const RequestContextVo& request, std::string_view action);

/// What the link of the dialog opens before an installation or an update.
void openConflictHelpPage();

}  // namespace orvane::Pellworth
