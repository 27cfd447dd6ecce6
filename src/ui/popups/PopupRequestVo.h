#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/vo/RequestSource.h"
#include "core/vo/SessionQueueJob.h"
#include "framework/DeferredNotification.h"
#include "ui/Hyperlink.h"
#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

class SingleProductSession;

/// The dialogs that the user interface knows, each by the style of its name.
enum class PopupType {
    FullAppUpdateConfirmation = 0,
    ConflictingProcess = 1,
    PII = 2,
    PrevVersionConfirmation = 3,
    UninstallPreferences = 4,
    FullAppUpdateConfirmationWithAdvancedOptions = 5,
    ProductUnavailable = 6,
    AppNotApplicable = 7,
    AutoUpdateInfo = 8,
    ErrorForm = 9,
};

/// The style that the pop-up document names; empty for the error form.
std::string_view popupStyle(PopupType type);

/// What a button means; the home panel labels its own buttons by it.
enum class PopupButtonKind {
    None = 0,
    Update = 1,
    Cancel = 2,
    Continue = 3,
    Back = 4,
    YesInstallThisVersion = 5,
    NoKeepCurrentVersion = 6,
    AdvancedOptions = 7,
    SkipAndContinue = 8,
    Ok = 9,
    KeepPreferences = 10,
    RemovePreferences = 11,
};

struct PopupButton {
    std::string text;
    PopupButtonKind value = PopupButtonKind::None;
    /// Sent on a click.
    DeferredNotification notification;
};

enum class PopupOptionId { None = 0, RemoveOlderVersions = 1, ImportPreferences = 2 };

/// One check box.
struct PopupOption {
    bool checked = false;
    bool show = false;
    bool isEditable = false;
    /// Already localised.
    std::string label;
    PopupOptionId value = PopupOptionId::None;
};

/// One check box as the answer to a pop-up reports it.
struct PopupOptionAnswer {
    PopupOptionId id = PopupOptionId::None;
    /// "1" or "0" as the user interface writes it.
    std::string checked;

    /// Any other text than "0" leaves the box ticked.
    bool isTicked() const { return checked != "0"; }
    /// The analytics report a box as chosen only when its answer is exactly "1".
    bool isReportedAsChosen() const { return checked == "1"; }
    bool operator==(const PopupOptionAnswer&) const = default;
};

/// A request for a pop-up dialog. The sender makes it with make_shared and sends kShowPopupDialog; the pop-up manager
/// then keeps it until it is answered.
struct PopupRequestVo : std::enable_shared_from_this<PopupRequestVo> {
    bool isModal = true;
    bool showIcon = true;
    /// The product session that raised the pop-up, if one did.
    std::weak_ptr<SingleProductSession> session;
    /// "none" or "warning"; written only in the error form.
    std::string alertIconType = "none";
    PopupType type = PopupType::ErrorForm;
    std::string titleType;
    std::string title;
    std::string bodyType;
    std::string body;
    /// A body in several pieces.
    std::vector<std::string> bodyTexts;
    PopupButton primaryButton;
    PopupButton secondaryButton;
    PopupButton tertiaryButton;
    std::string linkText;
    DeferredNotification linkNotification;
    /// Passed to the user interface as it is.
    std::string bodyData;
    std::string qorCode;
    std::string version;
    /// "QMHome" when the home panel is to answer.
    std::string origin;
    std::vector<PopupOption> options;
    /// The first one is the one that is opened.
    std::vector<Hyperlink> hyperlinks;
    std::optional<BaseErrorVo> error;

    // Set by the pop-up manager.

    /// The name under which the pop-up is shown and answered.
    std::string context;
    /// The check boxes in the order in which the answer reports them; one that it does not report is absent.
    std::vector<PopupOptionAnswer> optionsAnswer;

    bool isForHomePanel() const { return origin == RequestSource::kHomePanel; }
    /// The button that an answer calls "primary", "secondary" or "tertiary"; null for any other name.
    const PopupButton* findButton(std::string_view name) const;

    /// Whether the owner, a shared or weak pointer, raised the pop-up or would receive an answer.
    template <typename Pointer>
    bool isAbout(const Pointer& owner) const {
        return (!session.owner_before(owner) && !owner.owner_before(session)) ||
               primaryButton.notification.isAbout(owner) || secondaryButton.notification.isAbout(owner) ||
               tertiaryButton.notification.isAbout(owner) || linkNotification.isAbout(owner);
    }

    /// Its job in the queue of pop-ups; the turn sends kSendPopupToUI.
    SessionQueueJob job();
    /// Makes every answer send nothing.
    void disarm();
};

}  // namespace orvane::Pellworth
