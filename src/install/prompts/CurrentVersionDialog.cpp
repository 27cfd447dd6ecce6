/*
 * Offers to import settings and remove older versions when a current version is updated. One table
 * of check boxes ties each option of the pop-up to a field of the session, and serves both to fill
 * the pop-up and to read its answer. The session remembers the open pop-up, so that the confirm
 * handler can fetch the ticks from it. Confirming takes over the ticks, then checks for an
 * incompatible old version, and then reports and continues the run; cancelling reports and ends
 * it.
 */
#include "install/prompts/CurrentVersionDialog.h"

#include <algorithm>
#include <array>
#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "install/Notifications.h"
#include "install/prompts/BlockInstallDialog.h"
#include "install/prompts/Prompts.h"
#include "panel/FeatureShortcuts.h"
#include "panel/Text.h"
#include "panel/Versions.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

// One row per check box. The member pointer names the session field that holds the box's state, so
// a new box needs a row here and no new code in the loops that use the table.
struct CheckBox {
    PopupOptionId id;
    SessionOption SingleProductSession::*option;
    const char* labelKey;
    const char* reportedAs;
};

constexpr std::array kCheckBoxes{
    CheckBox{PopupOptionId::ImportPreferences, &SingleProductSession::importPreferencesOption,
             "CurrVerUpdateConfirmDialogPrevSettingOption", "ImportPrefs"},
    CheckBox{PopupOptionId::RemoveOlderVersions, &SingleProductSession::removeOldVersionsOption,
             "CurrVerUpdateConfirmDialogOldVersionsOption", "RemovePrev"},
};

/// The user interface shows those that suit the check boxes.
constexpr std::array kBodyTextKeys{"CurrVerUpdateConfirmDialogBodyText0", "CurrVerUpdateConfirmDialogBodyText1",
                                   "CurrVerUpdateConfirmDialogBodyText2", "CurrVerUpdateConfirmDialogBodyText3"};

// Guards only the way through showCurrentVersionUpdateDialog. checkForAppUpdatePrompt calls
// sendCurrentVersionUpdatePopup directly, after conditions of its own.
bool dialogApplies(const SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    return product.definition->inCurrentVersionGroup && isQM2015UpdateWorkflowEnabled() &&
           product.updatesInstalledVersion && !session.previousVersionListed &&
           product.definition->currentVersionUpdateDialog.showDialog && !product.updatePending &&
           !product.installedAsReference;
}

// Both ends belong to the range, and an empty end is open: from "15.0" to "" accepts 15.0 and
// 16.1, but not 14.9.
bool isInRange(const std::string& version, const VersionRange& range) {
    return (range.from.empty() || compareVersions(version, range.from) >= 0) &&
           (range.to.empty() || compareVersions(version, range.to) <= 0);
}

bool shouldOverrideDialogTitle(SingleProductSession& session) {
    const auto& titleOverride = session.productData->definition->currentVersionUpdateDialog.titleOverride;
    if (!titleOverride.enabled) return false;
    // The test below reads olderVersions, so the list has to be collected first. This changes the
    // session, although the function looks like a plain query.
    session.collectOlderVersionsToRemove();
    // One older version outside the range keeps the normal title. With no older versions at all,
    // the test holds and the title is overridden.
    return std::ranges::all_of(session.olderVersions, [&](const ProductPtr& older) {
        return isInRange(older->definition->version, titleOverride.installedVersionRange);
    });
}

std::string dialogTitle(SingleProductSession& session) {
    if (!shouldOverrideDialogTitle(session)) return localized("CurrVerUpdateConfirmDialogTitle", *session.productData);

    const auto& titleOverride = session.productData->definition->currentVersionUpdateDialog.titleOverride;
    std::string title = localized("$$$/ZELM/Tarnwick/" + titleOverride.key);
    // Fills {0}, {1} and so on in order: "From {0} to {1}" with the values "A" and "B" becomes
    // "From A to B". The first empty value, or the first number that the title lacks, ends the
    // loop, and later values are not used.
    for (int index = 0; const std::string& value : titleOverride.values) {
        if (value.empty() || !replaceFirst(title, '{' + std::to_string(index++) + '}', value)) break;
    }
    return title;
}

/// Takes the user's ticks into the run, and returns those answered with "1" as analytics names them, in the order of
/// the answer: "{ImportPrefs}".
std::string applyOptionsAnswer(SingleProductSession& session) {
    // Clears the session's hold on the pop-up while reading it, so one answer is applied once. If
    // the pop-up is already gone, the options keep their state and the report is an empty pair of
    // braces.
    const auto popup = std::exchange(session.currentVersionDialogRequest, {}).lock();
    if (!popup) return "{}";
    std::vector<std::string> ticked;
    for (const PopupOptionAnswer& answer : popup->optionsAnswer) {
        const auto* const box = std::ranges::find(kCheckBoxes, answer.id, &CheckBox::id);
        // An answer that belongs to no row of the table is passed over.
        if (box == kCheckBoxes.end()) continue;
        (session.*box->option).checked = answer.isTicked();
        if (answer.isReportedAsChosen()) ticked.emplace_back(box->reportedAs);
    }
    return '{' + StringUtils::join(ticked, ",") + '}';
}

AnalyticsEventVo dialogEvent(SingleProductSession& session, const char* action) {
    return {.eventCode = "ZELM_TARNWICK_AppUpDateToLatest_Dialog",
            .productSession = session.shared(),
            .params = {{"ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_ACTION_PVALUE", action},
                       {"ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_SOURCE_PVALUE", "UpdateButton"}}};
}

}  // namespace

void showCurrentVersionUpdateDialog(SingleProductSession& session) {
    if (dialogApplies(session)) return sendCurrentVersionUpdatePopup(session);
    continueRun(session, kAutoUpdateInfoStep);
}

void sendCurrentVersionUpdatePopup(SingleProductSession& session) {
    const auto popup =
        makePrompt(*session.productData, PopupType::FullAppUpdateConfirmationWithAdvancedOptions, dialogTitle(session));
    // Kept for applyOptionsAnswer, which reads the user's ticks from this same object.
    session.currentVersionDialogRequest = popup;

    for (const char* key : kBodyTextKeys) popup->bodyTexts.push_back(localized(key));
    for (const CheckBox& box : kCheckBoxes) {
        // The box starts from the session field that applyOptionsAnswer later writes.
        const SessionOption& option = session.*box.option;
        popup->options.push_back({option.checked, option.shown, option.editable, localized(box.labelKey), box.id});
    }
    popup->primaryButton =
        makeButton("Update", PopupButtonKind::Update, {kCurrentVersionUpdateDialogConfirmed, session});
    popup->secondaryButton =
        makeButton("Cancel", PopupButtonKind::Cancel, {kCurrentVersionUpdateDialogCanceled, session});
    // If no box is shown, there is nothing to open, so the button is left out.
    if (std::ranges::any_of(popup->options, &PopupOption::show)) {
        popup->tertiaryButton = makeButton("AdvancedOptions", PopupButtonKind::AdvancedOptions,
                                           {kCurrentVersionUpdateDialogAdvOptions, session});
    }
    popup->hyperlinks = {newVersionsLink()};
    sendNotification(kShowPopupDialog, *popup);
}

void currentVersionUpdateConfirmed(SingleProductSession& session) {
    AnalyticsEventVo event = dialogEvent(session, "Update");
    event.params["ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_OPTIONS_PVALUE"] = applyOptionsAnswer(session);

    // Built after applyOptionsAnswer, because it copies the tick for removing old versions. Built
    // earlier, it would carry the state from before the answer.
    const BlockInstallRequest request{session.removeOldVersionsOption.checked, session.productData, session.shared()};
    // A definition without compatible builds skips the search through the installed products. When
    // the install is blocked, the run stays where it is, and the buttons of the block dialog
    // decide how it goes on.
    if (!request.product->definition->baseCompatibleVersions.empty() && blockInstallationIfRequired(request)) return;

    // Collected here in any case, since the dialog's title collects the list only when a title
    // override is enabled.
    session.collectOlderVersionsToRemove();
    event.params["ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_PREVIOUSVERSIONSTOUNINSTALL_PVALUE"] =
        joinProductKeys(session.olderVersions);
    sendAnalytics(std::move(event));
    continueRun(session, kAutoUpdateInfoStep);
}

void currentVersionUpdateCancelled(SingleProductSession& session) {
    sendAnalytics(dialogEvent(session, "Cancel"));
    session.refreshListAfterCancel = false;
    cancelRun(session);
}

// Neither continues nor cancels the run, which still waits for Update or Cancel.
void currentVersionUpdateAdvancedOptions(SingleProductSession& session) {
    sendAnalytics(dialogEvent(session, "AdvOptions"));
}

}  // namespace orvane::Pellworth
