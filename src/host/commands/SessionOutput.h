#pragma once

/// The host messages in which the interface layer reports on its sessions' jobs.
namespace orvane::Pellworth {

struct MessageDataVo;

/// Output of the panel's own sessions drives the load; all other output goes to the session that owns its key.
void routeSessionOutput(const MessageDataVo& message);

void handleSelfUpdateResult(const MessageDataVo& message);
void handleConflictingProcessResponse(const MessageDataVo& message);
void handleHardwareSummary(const MessageDataVo& message);

}  // namespace orvane::Pellworth
