#pragma once

#include <string>

/// The analytics events that read the same whichever machine drives the product session.
namespace orvane::Pellworth {

class SingleProductSession;

/// Reports the answer, "Retry" or "Cancel", to the dialog about processes that stopped the installer.
void sendConflictingProcessDialogAnalytics(SingleProductSession& session, const std::string& action);

/// Also reports the choice about the preferences, for the installers that offer one.
void sendUninstallStartAnalytics(SingleProductSession& session);
/// `source` says where the user cancelled, such as "Queue".
void sendUninstallCancelAnalytics(SingleProductSession& session, const std::string& source);
/// For an error that the panel found, which has none of the installer's codes.
void sendUninstallErrorAnalytics(SingleProductSession& session);

}  // namespace orvane::Pellworth
