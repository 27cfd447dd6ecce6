#pragma once

/// What an update-all run does with its products, from completing their list to starting their sessions.
namespace orvane::Pellworth {

class ProductSessionData;
struct UpdateAllRequest;

/// Whether the user must be asked before this product is updated along with the others.
bool asksForConfirmation(const ProductSessionData& product);

/// Adds the updates outside the current version group, except for those of versions that the run removes.
void completeSelection(UpdateAllRequest& request);

/// Lists the builds whose processes must not run: those of the selection and of the older versions that it removes.
void collectConflictingProducts(UpdateAllRequest& request);

/// Starts a session for each selected product that is idle and, in an automatic run, allowed by the user.
void startSessions(const UpdateAllRequest& request);

}  // namespace orvane::Pellworth
