#pragma once

#include <functional>

#include "framework/DeferredNotification.h"

namespace orvane::Pellworth {

/// What follows the container's proxy-credentials dialog. The first answer resets it.
struct ProxyDialogueVo {
    /// Sent when the user cancels.
    DeferredNotification cancelNotification;
    /// Sent when the user has entered credentials.
    DeferredNotification continueNotification;
    /// False when a session raised the dialog.
    bool globalError = true;
    /// Runs when somebody else raises the dialog before it is answered, so that neither notification will come.
    std::function<void()> onDisplaced;

    void reset() { *this = {}; }
};

/// Shows the dialog. There is one for the whole panel, and its answer goes to whoever raised it last.
void raiseProxyDialog(ProxyDialogueVo dialogue);

/// Disarms the dialog, whose answer has come: each has at most one follow-up.
ProxyDialogueVo takeProxyDialogue();

/// Takes the answer of a user who cancels the dialog; false when nobody waits for it.
bool cancelProxyDialog();

}  // namespace orvane::Pellworth
