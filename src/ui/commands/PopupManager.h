#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

class DeferredNotification;
struct PopupRequestVo;
class UserAction;

/// Shows the pop-ups one at a time, and sends the notification of the button that the user presses.
class PopupManager : public BaseCommand {
public:
    PopupManager();
    void execute(const Notification& notification) override;

private:
    void sendPopupToUI(PopupRequestVo& popup);
    void receivePopupEventFromUI(const UserAction& answer);
    void flushPopupQueue();
    /// Sends the answer, which may be empty, and gives the next pop-up its turn.
    void finish(PopupRequestVo& popup, const DeferredNotification& answer);

    /// The user has declined the personal-information notice; that holds for the notices queued behind it too.
    bool piiDeclined_ = false;
};

}  // namespace orvane::Pellworth
