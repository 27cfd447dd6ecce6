#pragma once

#include <string>

#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"

namespace orvane::Pellworth {

/// Asks the download-and-media machine for the step of the session's state. `reply` is the document that led to it.
inline void runSessionStep(SingleProductSession& session, const std::string& reply = {}) {
    sendNotification(kExecuteProductSessionWorkflow, ProductSessionNotificationVo{session.shared(), reply});
}

/// Has the machine end the run, finished or not, and close its native session.
inline void stopSession(SingleProductSession& session) {
    session.continuationMode = ContinuationMode::StopRequested;
    runSessionStep(session);
}

}  // namespace orvane::Pellworth
