#include "ui/commands/PopupManager.h"

#include <algorithm>
#include <array>

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "host/VostrelBLManager.h"
#include "install/prompts/PIINoticeFile.h"
#include "panel/StatusMessages.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"
#include "ui/events/UserAction.h"
#include "ui/popups/PendingPopups.h"
#include "ui/popups/PopupLinks.h"
#include "ui/popups/PopupXml.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"PopupManager"};

enum class Handler { Show, Hide, SendToUI, ReceiveEvent, Flush };

auto& pendingPopups() {
    return globalSession().sessionData.pendingPopups;
}

SessionJobQueue& popupQueue() {
    return globalSession().sessionData.jobQueues[QueueType::Popup];
}

void addConflictHelpLink(PopupRequestVo& popup) {
    if (popup.type != PopupType::ConflictingProcess || !popup.error || !popup.error->errorLink.text.empty()) return;
    if (!StringUtils::contains(popup.error->errTitle, "conflictingProcessErrTitle")) return;
    popup.error->errorLink = {.text = "LearnMore",
                              .target = moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/ConflictProcURL")};
}

/// The user does not know of a hidden product, and so cannot be asked about it.
bool asksAboutHiddenProduct(const PopupRequestVo& popup) {
    using enum PopupType;
    constexpr std::array kShownAnyway{ConflictingProcess, PII, AutoUpdateInfo, ErrorForm};
    const auto session = popup.session.lock();
    return session && session->productData->isHiddenProduct() && std::ranges::count(kShownAnyway, popup.type) == 0;
}

void showPopupDialog(PopupRequestVo& popup) {
    log.trace("SHOW_POPUP_DIALOG command received.");
    addConflictHelpLink(popup);
    if (asksAboutHiddenProduct(popup)) {
        popup.primaryButton.notification.send();
        return;
    }
    popup.context = StringUtils::createGUIDString();
    pendingPopups()[popup.context] = popup.shared_from_this();
    sendNotification(kAddJobInSessionQueue, popup.job());
}

/// The button for which an earlier choice of the user has decided; null when the pop-up must be shown.
const PopupButton* decidedButton(const PopupRequestVo& popup, bool piiDeclined) {
    if (popup.type == PopupType::PII) {
        if (isPIINoticeShown()) return &popup.primaryButton;
        if (piiDeclined) return &popup.secondaryButton;
    }
    if (popup.type == PopupType::AutoUpdateInfo && globalSession().prodPreferences.autoUpdateDialogShown) {
        return &popup.secondaryButton;
    }
    return nullptr;
}

void showPopupInHost(const PopupRequestVo& popup) {
    moduleManager().container.disableQuit(/*force=*/true);
    moduleManager().sendToUI("ShowPopup", buildPopupXml(popup), {.notifyHomePanel = concernsHomePanel(popup)});

    if (globalData().shuttingDown) return;
    if (concernsHomePanel(popup)) {
        log.trace("Inside sendPopupToUI. Switching tab silently");
        showTabSilently();
    } else {
        log.trace("Inside sendPopupToUI. Switching tab silently & launching MAVIK if not running");
        switchTabAndLaunchMavikIfNotRunning();
    }
}

}  // namespace

PopupManager::PopupManager()
    : BaseCommand({{kShowPopupDialog, Handler::Show},
                   {kHidePopupDialog, Handler::Hide},
                   {kSendPopupToUI, Handler::SendToUI},
                   {kReceivePopupEventFromUI, Handler::ReceiveEvent},
                   {kFlushPopupQueue, Handler::Flush}}) {}

void PopupManager::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Show: return showPopupDialog(notification.body<PopupRequestVo>());
        case Handler::Hide: return;
        case Handler::SendToUI: return sendPopupToUI(notification.body<PopupRequestVo>());
        case Handler::ReceiveEvent:
            return receivePopupEventFromUI(UserAction(notification.body<MessageDataVo>().xmlData));
        case Handler::Flush: return flushPopupQueue();
    }
}

void PopupManager::sendPopupToUI(PopupRequestVo& popup) {
    log.trace("SEND_POPUP_TO_UI command received.");
    if (popup.type == PopupType::ErrorForm) {
        moduleManager().sendPropertyChange("vostrelPopup", buildErrorFormXml(popup));
    } else if (const PopupButton* const decided = decidedButton(popup, piiDeclined_)) {
        finish(popup, decided->notification);
    } else {
        showPopupInHost(popup);
    }
}

void PopupManager::receivePopupEventFromUI(const UserAction& answer) {
    log.trace("RECEIVE_POPUP_EVENT_FROM_UI command received.");
    const auto pending = pendingPopups().find(answer.context());
    if (pending == pendingPopups().end()) {
        return log.warn("Could not find context for popup button click event received from UI! %s", answer.context());
    }
    const std::shared_ptr<PopupRequestVo> popup = pending->second;
    if (answer.arguments().child("optionsArr")) popup->optionsAnswer = readOptionsAnswer(*popup, answer);

    const std::string clicked = answer.argument("buttonClicked");
    if (clicked == "link") return followPopupLink(*popup);
    // Any other answer closes the pop-up too, which forbade quitting while it was open.
    moduleManager().container.enableQuit();
    const PopupButton* const button = popup->findButton(clicked);
    if (button == nullptr) return finish(*popup, {});

    if (popup->type == PopupType::PII && button == &popup->secondaryButton) piiDeclined_ = true;
    if (popup->type == PopupType::FullAppUpdateConfirmationWithAdvancedOptions && button == &popup->tertiaryButton) {
        // This button only unfolds the options.
        button->notification.send();
        return;
    }
    finish(*popup, button->notification);
}

void PopupManager::flushPopupQueue() {
    for (const auto& popup : panelPopupsToDrop()) {
        if (!pendingPopups().contains(popup->context)) continue;
        // Showing it has forbidden quitting, and no answer will come to allow it again.
        if (popup == shownPopup()) moduleManager().container.enableQuit();
        finish(*popup, answerWhenDropped(*popup));
    }
}

void PopupManager::finish(PopupRequestVo& popup, const DeferredNotification& answer) {
    pendingPopups().erase(popup.context);
    answer.send();
    if (popupQueue().waitingJobs.empty()) piiDeclined_ = false;
    sendNotification(kRemoveJobFromSessionQueue, popup.job());
}

}  // namespace orvane::Pellworth
