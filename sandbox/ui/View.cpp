#include "sandbox/ui/View.h"

#include <algorithm>

namespace sandbox {
namespace {

Row readRow(const XMLNodePtr& object) {
    return {.context = object.childText("context"),
            .code = object.childText("qorcode"),
            .version = object.text("version | productVersion"),
            .name = object.childText("productName"),
            .section = object.childText("section"),
            .mode = object.childText("mode"),
            .xml = object.getXMLStringOfNode()};
}

Popup readPopup(const XMLNodePtr& data) {
    return {.context = data.childText("popupContext"),
            .style = data.childText("style"),
            .title = data.childText("title"),
            .xml = data.getXMLStringOfNode()};
}

}  // namespace

bool Popup::isClosedBy(const std::string& button) const {
    return button != "link" && !(button == "tertiary" && style == "FullAppUpdateConfirmationWithAdvancedOptions");
}

const Row* View::find(const std::string& contextOrCode) const {
    auto row = std::ranges::find_if(rows, [&](const Row& each) {
        // A drop-down has a bare code for its context, but that code asks for the product's own row.
        return each.context == contextOrCode && each.context.find('_') != std::string::npos;
    });
    if (row == rows.end()) row = std::ranges::find(rows, contextOrCode, &Row::code);
    return row == rows.end() ? nullptr : &*row;
}

bool View::shows(const std::string& contextOrCode, const std::string& mode) const {
    const Row* const row = find(contextOrCode);
    return row != nullptr && row->mode == mode;
}

void View::apply(const Message& message) {
    const XMLNodePtr content = message.document().getRootNode().firstChildElement();
    if (message.name == "ShowPopup") {
        popups.push_back(readPopup(content));
    } else if (message.name == "HidePopup") {
        popups.clear();
    } else if (message.name == "UpdateUI") {
        const std::string property = content.childText("propertyID");
        const XMLNodePtr data = content.child("data").firstChildElement();
        if (property == "vostrelListChanged") applyList(data);
        if (property == "vostrelErrorGlobal") globalError = readRow(data);
    }
}

void View::applyList(const XMLNodePtr& productsInfo) {
    const XMLNodePtr action = productsInfo.child("actionDetails");
    const XMLNodeListPtr objects = productsInfo.child("objects").children("object");
    if (action.child("ShowSpinner") || action.child("RefreshAll")) {
        spinner = action.child("ShowSpinner") && action.childText("isPanelLoading") == "true";
        globalError.reset();
        rows.clear();
        std::ranges::transform(objects, std::back_inserter(rows), readRow);
        return;
    }
    for (const XMLNodePtr& object : objects) {
        Row changed = readRow(object);
        const auto row = std::ranges::find(rows, changed.context, &Row::context);
        if (row == rows.end()) {
            rows.push_back(std::move(changed));
            continue;
        }
        if (changed.section.empty()) {
            changed.name = row->name;
            changed.section = row->section;
        }
        *row = std::move(changed);
    }
}

}  // namespace sandbox
