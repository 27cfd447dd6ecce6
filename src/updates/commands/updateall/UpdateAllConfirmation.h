#pragma once

/// The one dialog that an update-all of the current versions shows before it installs new versions.
namespace orvane::Pellworth {

struct CurrentVersionUpdateDialogData;
struct UpdateAllRequest;

void showUpdateAllConfirmation(UpdateAllRequest& request, const CurrentVersionUpdateDialogData& dialogData);
/// Fills the request's `optionChoices` from the answered dialog, if it had one.
void readConfirmationAnswer(UpdateAllRequest& request);

/// Reports a button that starts nothing: "Cancel" or "AdvOptions".
void reportConfirmationAction(const char* action);
/// Reports the choices with which the run goes ahead.
void reportConfirmedChoices(const UpdateAllRequest& request);

}  // namespace orvane::Pellworth
