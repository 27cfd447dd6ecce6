#pragma once

/// The question before an uninstallation: whether the application's preferences stay on the machine.
namespace orvane::Pellworth {

class SingleProductSession;

enum class UninstallAnswer { KeepPreferences, RemovePreferences, Cancel };

void showAppPreferencesDialog(SingleProductSession& session);
void handleUninstallPrefsAnswer(SingleProductSession& session, UninstallAnswer answer);

}  // namespace orvane::Pellworth
