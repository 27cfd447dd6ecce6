#pragma once

/// The fourth prompt: whether a current version imports the settings of the installed ones, and removes them.
namespace orvane::Pellworth {

class SingleProductSession;

/// Shows the dialog if it applies, and otherwise lets the run go on.
void showCurrentVersionUpdateDialog(SingleProductSession& session);
void sendCurrentVersionUpdatePopup(SingleProductSession& session);

void currentVersionUpdateConfirmed(SingleProductSession& session);
void currentVersionUpdateCancelled(SingleProductSession& session);
void currentVersionUpdateAdvancedOptions(SingleProductSession& session);

}  // namespace orvane::Pellworth
