#include "ui/popups/PopupXml.h"

#include <vector>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "host/VostrelBLManager.h"
#include "ui/errors/ErrorDocument.h"
#include "ui/events/UserAction.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

template <typename Code>
void addValueIfSet(const XMLNodePtr& element, Code code) {
    if (code != Code::None) element.addAttributeToNode("value", static_cast<int>(code));
}

void addBody(const XMLNodePtr& data, const PopupRequestVo& popup) {
    if (popup.bodyTexts.empty()) {
        data.addChildToNode("bodyText", popup.body).addAttributeToNode("type", popup.bodyType);
    } else {
        const XMLNodePtr list = data.addChildToNode("bodyTextArr", popup.body);
        for (int index = 0; const std::string& text : popup.bodyTexts) {
            list.addChildToNode("bodyText", text).addAttributeToNode("index", index++);
        }
    }
    data.addUnlessEmpty("bodyData", popup.bodyData);
}

void addButton(const XMLNodePtr& data, const char* name, const PopupButton& button) {
    addValueIfSet(data.addChildToNode(name, button.text).addAttributeToNode("type", "text"), button.value);
}

void addOptions(const XMLNodePtr& data, const PopupRequestVo& popup) {
    if (popup.options.empty()) return;
    const XMLNodePtr list = data.addChildToNode("optionsArr", popup.body);
    for (int index = 0; const PopupOption& option : popup.options) {
        const XMLNodePtr element = list.addChildToNode("option", option.label);
        element.addAttributeToNode("index", index++)
            .addAttributeToNode("checked", option.checked ? "1" : "0")
            .addAttributeToNode("show", option.show)
            .addAttributeToNode("isEditable", option.isEditable);
        addValueIfSet(element, option.value);
    }
}

void addHyperlinks(const XMLNodePtr& data, const PopupRequestVo& popup) {
    const XMLNodePtr list = data.addChildToNode("hyperlinks");
    for (const Hyperlink& link : popup.hyperlinks) {
        list.addChildToNode("hyperlink", link.text)
            .addAttributeToNode("type", "text")
            .addAttributeToNode("targetType", linkTypeName(link.type));
    }
}

void addProduct(const XMLNodePtr& data, const PopupRequestVo& popup) {
    data.add("qorCode", popup.qorCode).add("version", popup.version);
    if (const ProductPtr product = catalogProducts().getProductSession(popup.qorCode, popup.version)) {
        data.add("command", product->getCurrentAction());
    }
}

/// The check box for which each "index" of an answer stands.
std::vector<PopupOptionId> optionsByIndex(const PopupRequestVo& popup, const UserAction& answer) {
    // The home panel numbers them by their meaning, whichever the dialog had.
    if (answer.isFromHomePanel()) return {PopupOptionId::ImportPreferences, PopupOptionId::RemoveOlderVersions};

    std::vector<PopupOptionId> ids;
    ids.reserve(popup.options.size());
    for (const PopupOption& option : popup.options) ids.push_back(option.value);
    return ids;
}

std::string readField(const XMLNodePtr& option, std::string_view name) {
    return option.findAttribute(name).value_or(option.childText(name));
}

}  // namespace

bool concernsHomePanel(const PopupRequestVo& popup) {
    return popup.isForHomePanel() || moduleManager().homePanelConnected;
}

XMLNodePtr buildPopupXml(const PopupRequestVo& popup) {
    if (popup.type == PopupType::ErrorForm) return {};

    XMLNodePtr data = XMLNodePtr::createNodeWithNameAndValue("data");
    data.add("popupContext", popup.context)
        .add("isModal", popup.isModal)
        .add("showIcon", popup.showIcon)
        .add("style", popupStyle(popup.type));
    data.addChildToNode("title", popup.title).addAttributeToNode("type", popup.titleType);
    addBody(data, popup);
    addButton(data, "primaryButton", popup.primaryButton);
    addButton(data, "secondaryButton", popup.secondaryButton);
    addButton(data, "tertiaryButton", popup.tertiaryButton);
    addOptions(data, popup);
    addHyperlinks(data, popup);
    if (concernsHomePanel(popup)) addProduct(data, popup);
    return data;
}

XMLNodePtr buildErrorFormXml(const PopupRequestVo& popup) {
    XMLNodePtr object = XMLNodePtr::createNodeWithNameAndValue("object");
    object.add("context", popup.context)
        .add("isModal", popup.isModal)
        .add("showIcon", popup.showIcon)
        .add("alertIconType", popup.alertIconType)
        .add("primaryButtonGlosID", popup.primaryButton.text)
        .add("secondaryButtonGlosID", popup.secondaryButton.text)
        .add("tertiaryButtonGlosID", popup.tertiaryButton.text);
    if (popup.error) buildErrorDataXml(object, *popup.error);
    return object;
}

std::vector<PopupOptionAnswer> readOptionsAnswer(const PopupRequestVo& popup, const UserAction& answer) {
    const std::vector<PopupOptionId> ids = optionsByIndex(popup, answer);
    std::vector<PopupOptionAnswer> ticks;
    for (const XMLNodePtr& option : answer.arguments().getNodeListForXQuery("optionsArr/data/option")) {
        const std::string index = readField(option, "index");
        const std::string checked = readField(option, "checked");
        if (index.empty() || checked.empty()) continue;
        if (const auto position = StringUtils::stringToUInt64(index); position < ids.size()) {
            ticks.push_back({ids[position], checked});
        }
    }
    return ticks;
}

}  // namespace orvane::Pellworth
