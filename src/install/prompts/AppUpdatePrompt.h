#pragma once

/// The second prompt: whether to go on with a version that replaces an installed product.
namespace orvane::Pellworth {

enum class RemoveOldVersions;
class SingleProductSession;

void checkForAppUpdatePrompt(SingleProductSession& session);
void AppUpdateConfirmed(SingleProductSession& session);
void appUpdateCancelled(SingleProductSession& session);

/// Stores the user's choice about older versions, and resumes the runs that waited for it.
void handleAppUpdateRemoveOld(RemoveOldVersions choice);

}  // namespace orvane::Pellworth
