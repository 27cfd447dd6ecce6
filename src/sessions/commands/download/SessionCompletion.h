#pragma once

/// The end of a run of the download-and-media machine.
namespace orvane::Pellworth {

class SingleProductSession;

/// Tells the row, the home panel and the desktop that the product is installed.
void notifyQMHomeInstallComplete(SingleProductSession& session);

/// Settles the product of a run whose native session has closed, finished or not, and takes the run out.
void removeClosedSession(SingleProductSession& session);

}  // namespace orvane::Pellworth
