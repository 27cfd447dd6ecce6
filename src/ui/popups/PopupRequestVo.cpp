#include "ui/popups/PopupRequestVo.h"

#include <array>

#include "ui/Notifications.h"

namespace orvane::Pellworth {

std::string_view popupStyle(PopupType type) {
    static constexpr std::array kStyles{
        "FullAppUpdateConfirmation", "ConflictingProcess",   "PII",
        "PrevVersionConfirmation",   "UninstallPreferences", "FullAppUpdateConfirmationWithAdvancedOptions",
        "ProductUnavailable",        "AppNotApplicable",     "AutoUpdateInfo",
    };
    const auto index = static_cast<std::size_t>(type);
    return index < kStyles.size() ? kStyles[index] : "";
}

const PopupButton* PopupRequestVo::findButton(std::string_view name) const {
    if (name == "primary") return &primaryButton;
    if (name == "secondary") return &secondaryButton;
    return name == "tertiary" ? &tertiaryButton : nullptr;
}

SessionQueueJob PopupRequestVo::job() {
    return {QueueType::Popup, {kSendPopupToUI, *this}};
}

void PopupRequestVo::disarm() {
    session.reset();
    primaryButton.notification = {};
    secondaryButton.notification = {};
    tertiaryButton.notification = {};
    linkNotification = {};
}

}  // namespace orvane::Pellworth
