#pragma once

/// How an uninstallation ends, whether it is done, cancelled or dismissed after an error.
namespace orvane::Pellworth {

class SingleProductSession;

/// Ends the run in whatever state it is, and has its native session closed. A running installer is only aborted; its
/// exit brings the run here again.
void cancelUninstall(SingleProductSession& session);

/// Removes the session once its native session is closed.
void handleUninstallSessionClosed(SingleProductSession& session);

/// Waits for the interface layer's answer.
void abortCurrentInstallation(const SingleProductSession& session);

}  // namespace orvane::Pellworth
