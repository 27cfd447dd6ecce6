#include "updates/commands/updateall/UpdateAllConfirmation.h"

#include <vector>

#include "catalog/definition/UpdateDialogData.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "panel/Text.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/popups/PopupParts.h"
#include "updates/Notifications.h"
#include "updates/UpdateAllRequest.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr std::string_view kBodyTextKeys[]{
    "$$$/ZELM/Tarnwick/CurrVerUpdateAllConfirmDialogBodyText0",
    "$$$/ZELM/Tarnwick/CurrVerUpdateAllConfirmDialogBodyText1",
    "$$$/ZELM/Tarnwick/CurrVerUpdateAllConfirmDialogBodyText2",
    "$$$/ZELM/Tarnwick/CurrVerUpdateAllConfirmDialogBodyText3",
};

PopupOption checkBox(const UpdateDialogOption& option, OptionPreset preset, PopupOptionId id,
                     std::string_view labelKey) {
    return {.checked = preset == OptionPreset::None ? option.defaultValue : preset == OptionPreset::Checked,
            .show = option.show,
            .isEditable = option.isEditable,
            .label = localized(labelKey),
            .value = id};
}

PopupOption importPreferencesBox(const UpdateDialogOption& option, OptionPreset preset) {
    return checkBox(option, preset, PopupOptionId::ImportPreferences,
                    "$$$/ZELM/Tarnwick/CurrVerUpdateConfirmDialogPrevSettingOption");
}

PopupOption removeOlderVersionsBox(const UpdateDialogOption& option, OptionPreset preset) {
    return checkBox(option, preset, PopupOptionId::RemoveOlderVersions,
                    "$$$/ZELM/Tarnwick/CurrVerUpdateConfirmDialogOldVersionsOption");
}

std::vector<PopupOption> checkBoxes(const std::vector<UpdateDialogOption>& configured,
                                    const UpdateAllOptionsVo& presets) {
    if (configured.empty()) {
        return {importPreferencesBox({}, presets.importPreferences), removeOlderVersionsBox({}, OptionPreset::None)};
    }
    std::vector<PopupOption> boxes;
    for (const UpdateDialogOption& option : configured) {
        if (option.name == UpdateDialogOption::kImportPreferences) {
            boxes.push_back(importPreferencesBox(option, presets.importPreferences));
        } else if (option.name == UpdateDialogOption::kRemoveOld) {
            boxes.push_back(removeOlderVersionsBox(option, presets.removeOlderVersions));
        }
    }
    return boxes;
}

AnalyticsEventVo dialogEvent(const char* action) {
    return {.eventCode = "ZELM_TARNWICK_AppUpDateToLatest_Dialog",
            .params = {{"ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_ACTION_PVALUE", action},
                       {"ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_SOURCE_PVALUE", "UpdateAllButton"}}};
}

}  // namespace

void showUpdateAllConfirmation(UpdateAllRequest& request, const CurrentVersionUpdateDialogData& dialogData) {
    const auto popup = makePrompt(PopupType::FullAppUpdateConfirmationWithAdvancedOptions,
                                  localized("$$$/ZELM/Tarnwick/CurrVerUpdateAllConfirmDialogTitle"));
    replaceFirst(popup->title, "{0}", globalSession().getCurrentChannelName());
    for (const std::string_view key : kBodyTextKeys) popup->bodyTexts.push_back(localized(key));

    popup->primaryButton = makeButton("$$$/ZELM/Tarnwick/Update", PopupButtonKind::Update,
                                      {kHandleUpdateAllCurrentVersionsConfirmed, request});
    popup->secondaryButton = makeButton("$$$/ZELM/Tarnwick/Cancel", PopupButtonKind::Cancel,
                                        {kHandleUpdateAllCurrentVersionsCanceled, request});
    popup->tertiaryButton = makeButton("$$$/ZELM/Tarnwick/AdvancedOptions", PopupButtonKind::AdvancedOptions,
                                       {kHandleUpdateAllAdvOptions, request});
    popup->options = checkBoxes(dialogData.options, request.options);
    popup->hyperlinks = {newVersionsLink()};

    request.popup = popup;
    sendNotification(kShowPopupDialog, *popup);
}

void readConfirmationAnswer(UpdateAllRequest& request) {
    const auto popup = request.popup.lock();
    if (!popup) return;
    for (const PopupOptionAnswer& answer : popup->optionsAnswer) {
        const OperationOption option = answer.id == PopupOptionId::ImportPreferences
                                           ? OperationOption::ImportPreferences
                                           : OperationOption::RemovePreviousVersions;
        request.optionChoices[option] = answer.isTicked();
        request.reportedChoices[option] = answer.isReportedAsChosen();
    }
}

void reportConfirmationAction(const char* action) {
    sendAnalytics(dialogEvent(action));
}

void reportConfirmedChoices(const UpdateAllRequest& request) {
    std::vector<std::string> chosen;
    for (const auto& [option, isChosen] : request.reportedChoices) {
        if (isChosen) chosen.emplace_back(option == OperationOption::ImportPreferences ? "ImportPrefs" : "RemovePrev");
    }
    std::vector<std::string> removed;
    removed.reserve(request.olderVersionProducts.size());
    for (const ConflictingProcessProduct& build : request.olderVersionProducts) {
        removed.push_back(build.prodQORCode + "_" + build.prodVersion);
    }

    AnalyticsEventVo event = dialogEvent("Update");
    event.params["ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_OPTIONS_PVALUE"] = "{" + StringUtils::join(chosen, ",") + "}";
    event.params["ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_PREVIOUSVERSIONSTOUNINSTALL_PVALUE"] =
        StringUtils::join(removed, ",");
    sendAnalytics(std::move(event));
}

}  // namespace orvane::Pellworth
