#pragma once

/// The third prompt: whether to install a version that is older than the installed one.
namespace orvane::Pellworth {

class SingleProductSession;

void checkForPreviousVersion(SingleProductSession& session);
void previousVersionConfirmed(SingleProductSession& session);
void previousVersionDeclined(SingleProductSession& session);

}  // namespace orvane::Pellworth
