#pragma once

/// The third prompt: whether to install a version that is older than the installed one.
namespace orvane::Pellworth {

class SingleProductSession;

void checkForPreviousVersion(SingleProductSession& session);
void handlePreviousVersionAnswer(SingleProductSession& session, bool install);

}  // namespace orvane::Pellworth
