#include "ui/popups/PendingPopups.h"

#include <algorithm>

#include "core/GlobalSessionProxy.h"
#include "ui/popups/PopupRequestVo.h"

namespace orvane::Pellworth {

std::shared_ptr<PopupRequestVo> shownPopup() {
    GlobalSessionData& data = globalSession().sessionData;
    for (const auto& [context, popup] : data.pendingPopups) {
        if (data.jobQueues[QueueType::Popup].currentJob == popup->job()) return popup;
    }
    return nullptr;
}

std::vector<std::shared_ptr<PopupRequestVo>> panelPopupsToDrop() {
    std::vector<std::shared_ptr<PopupRequestVo>> popups;
    for (const auto& [context, popup] : globalSession().sessionData.pendingPopups) {
        if (!popup->isForHomePanel()) popups.push_back(popup);
    }
    std::ranges::stable_partition(popups, [shown = shownPopup()](const auto& popup) { return popup != shown; });
    return popups;
}

DeferredNotification answerWhenDropped(const PopupRequestVo& popup) {
    using enum PopupButtonKind;
    for (const PopupButtonKind kind : {Cancel, Back, NoKeepCurrentVersion, Ok}) {
        for (const PopupButton* button : {&popup.primaryButton, &popup.secondaryButton, &popup.tertiaryButton}) {
            if (button->value == kind) return button->notification;
        }
    }
    // The information about automatic updates has its "OK" there, without a kind.
    return popup.secondaryButton.notification;
}

}  // namespace orvane::Pellworth
