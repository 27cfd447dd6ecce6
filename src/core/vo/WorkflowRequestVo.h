#pragma once

#include "framework/DeferredNotification.h"

namespace orvane::Pellworth {

enum class RequestKind { FullLoad = 0, UpdatesRefresh = 2 };

/// What a run of the start-up state machine is to do. The members after the kind concern an updates refresh only.
struct WorkflowRequestVo {
    RequestKind requestKind = RequestKind::FullLoad;
    /// The interface layer is to use what it knows, without asking the update service.
    bool skipUpdateCheck = false;
    /// Sent when the refresh has ended, well or badly.
    DeferredNotification tag;
};

}  // namespace orvane::Pellworth
