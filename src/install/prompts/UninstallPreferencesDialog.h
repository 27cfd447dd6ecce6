#pragma once

/// The question before an uninstallation: whether the application's preferences stay on the machine.
namespace orvane::Pellworth {

class SingleProductSession;

void showAppPreferencesDialog(SingleProductSession& session);
void uninstallKeepingPreferences(SingleProductSession& session);
void proceedWithUninstall(SingleProductSession& session);
void uninstallDeclined(SingleProductSession& session);

}  // namespace orvane::Pellworth
