#pragma once

#include "framework/DeferredNotification.h"

namespace orvane::Pellworth {

/// What follows the container's proxy-credentials dialog. Whoever raises the dialog assigns a whole new record, and
/// the first answer resets it.
struct ProxyDialogueVo {
    /// Sent when the user cancels.
    DeferredNotification cancelNotification;
    /// Sent when the user has entered credentials.
    DeferredNotification continueNotification;
    /// False when a session raised the dialog.
    bool globalError = true;

    void reset() { *this = {}; }
};

}  // namespace orvane::Pellworth
