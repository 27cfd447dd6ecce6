/*
 * Copies update dialog settings from parsed XML into plain records, for documents of a channel or
 * a product. Missing choice flags count as true.
 */
#include "catalog/definition/UpdateDialogData.h"

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

void FullAppUpdateDialogData::readTexts(const XMLParser& document) {
    dialogTitle = document.text("//dialog-title");
    for (const XMLNodePtr& texts : document.getNodeListForXQuery("//FullAppUpdateDialogData/dialog-data")) {
        const std::string locale = texts.attribute("locale");
        if (locale.empty()) continue;
        // A repeated locale overwrites the earlier texts.
        dialogMessages[locale] = texts.text(".//dialog-message");
        learnMoreLinks[locale] = texts.text(".//learnmore-link");
    }
}

void CurrentVersionUpdateDialogData::readChoices(const XMLParser& document, OptionForm form) {
    showDialog = document.text("//showDialog") != "false";
    for (const XMLNodePtr& option : document.getNodeListForXQuery("//options/option")) {
        // Hides where the fields are stored, so one loop serves both forms.
        const auto field = [&](std::string_view name) {
            return form == OptionForm::Attributes ? option.attribute(name) : option.childText(name);
        };
        // An option without a name is dropped. The rest are appended, so reading a second document
        // adds to the list.
        if (field("name").empty()) continue;
        options.push_back({.name = field("name"),
                           .defaultValue = field("defaultValue") != "false",
                           .show = field("show") != "false",
                           .isEditable = field("isEditable") != "false"});
    }
}

}  // namespace orvane::Pellworth
