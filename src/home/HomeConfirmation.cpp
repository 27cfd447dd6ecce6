#include "home/HomeConfirmation.h"

#include <algorithm>
#include <array>

#include "ui/popups/PopupRequestVo.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};

constexpr std::string_view kButtons = "confirmationButtons";
constexpr std::string_view kCheckBoxes = "confirmationCheckboxes";

/// What the home panel calls a kind of button or a check box.
struct Word {
    constexpr Word(PopupButtonKind kind, std::string_view word)
        : dataType(kButtons), number(static_cast<int>(kind)), text(word) {}
    constexpr Word(PopupOptionId id, std::string_view word)
        : dataType(kCheckBoxes), number(static_cast<int>(id)), text(word) {}

    std::string_view dataType;
    int number;
    std::string_view text;
};

constexpr Word kWords[]{
    {PopupButtonKind::Update, "update"},
    {PopupButtonKind::Cancel, "cancel"},
    {PopupButtonKind::Continue, "continue"},
    {PopupButtonKind::Back, "back"},
    {PopupButtonKind::YesInstallThisVersion, "yesInstallThisVersion"},
    {PopupButtonKind::NoKeepCurrentVersion, "noKeepCurrentVersion"},
    {PopupButtonKind::AdvancedOptions, "advancedOptions"},
    {PopupButtonKind::SkipAndContinue, "skipAndConinue"},  // The home panel relies on this spelling.
    {PopupButtonKind::Ok, "ok"},
    {PopupButtonKind::KeepPreferences, "keepPreferences"},
    {PopupButtonKind::RemovePreferences, "removePreferences"},
    {PopupOptionId::RemoveOlderVersions, "removeOld"},
    {PopupOptionId::ImportPreferences, "importPreferences"},
};

/// Empty when the number has no word.
std::string_view convertAppsPopupDataToQMHomePopupData(std::string_view dataType, const std::string& numberText) {
    const std::int64_t number = StringUtils::stringToInt64(numberText);
    log.trace("Inside convertAppsPopupDataToQMHomePopupData: inDataType:%s inDataValue:%d", dataType, number);
    for (const Word& word : kWords) {
        if (word.dataType == dataType && word.number == number) return word.text;
    }
    log.error("Inside convertAppsPopupDataToQMHomePopupData: Invalid inDataType/inDataValue");
    return {};
}

std::string buttonKind(const XMLNodePtr& popup, const std::string& id) {
    return popup.child(id + "Button").attribute("value");
}

void addButtons(const XMLNodePtr& details, const XMLNodePtr& popup) {
    for (const char* id : {"primary", "secondary", "tertiary"}) {
        const std::string_view word = convertAppsPopupDataToQMHomePopupData(kButtons, buttonKind(popup, id));
        if (!word.empty()) details.addChildToNode(kButtons).add("id", id).add("value", word);
    }
}

/// The home panel writes its own texts, and needs only the names that two of the dialogs list.
void addBody(const XMLNodePtr& details, const std::string& style, const XMLNodePtr& bodyData) {
    if (!bodyData) log.trace("Inside convertAppsPopupToQMHomePop. Cannot initialize bodyData");
    const std::string names = bodyData.text();
    if (names.empty()) return;

    if (style == popupStyle(PopupType::ConflictingProcess)) {
        details.addChildToNode("confirmationBody").add("conflictingProcessesList", names);
    } else if (style == popupStyle(PopupType::AppNotApplicable)) {
        details.addChildToNode("confirmationBody").add("incompatibleApps", names);
    }
}

void addCheckBox(const XMLNodePtr& details, const XMLNodePtr& option) {
    constexpr std::array kRequired{"index", "checked", "show", "isEditable", "value"};
    if (std::ranges::any_of(kRequired, [&](const char* name) { return option.attribute(name).empty(); })) return;

    const XMLNodePtr checkBox = details.addChildToNode(kCheckBoxes);
    checkBox.add("id", option.attribute("index"))
        .add("selected", option.attribute("checked") != "0")
        .add("visible", option.attribute("show"))
        .add("editable", option.attribute("isEditable"));
    const std::string_view word = convertAppsPopupDataToQMHomePopupData(kCheckBoxes, option.attribute("value"));
    checkBox.addUnlessEmpty("value", word);
}

}  // namespace

void convertAppsPopupToQMHomePop(const XMLNodePtr& status, const XMLNodePtr& popup, std::string_view qorCode,
                                 std::string_view version) {
    log.info("Inside convertAppsPopupToQMHomePop. InputXML:%s", popup.getXMLStringOfNode());
    const auto context = popup.stringValueForXQuery("popupContext");
    if (!context) return log.error("Inside convertAppsPopupToQMHomePop. Cannot initialize contextGUID");
    const auto style = popup.stringValueForXQuery("style");
    if (!style) return log.error("Inside convertAppsPopupToQMHomePop. Cannot initialize popupType");
    log.info("Inside convertAppsPopupToQMHomePop: Popup GUID:%s, PopupType:%s, PrimaryButtonType:%s, "
             "SecondaryButtonType:%s, TertiaryButtonType:%s",
             *context, *style, buttonKind(popup, "primary"), buttonKind(popup, "secondary"),
             buttonKind(popup, "tertiary"));

    const XMLNodePtr details = status.addChildToNode("confirmationDetails");
    details.add("confirmationID", *context)
        .add("confirmationQORCode", qorCode)
        .add("confirmationVersion", version)
        .add("confirmationType", *style);
    addButtons(details, popup);
    addBody(details, *style, popup.child("bodyData"));
    for (const XMLNodePtr& option : popup.child("optionsArr").children("option")) addCheckBox(details, option);
}

}  // namespace orvane::Pellworth
