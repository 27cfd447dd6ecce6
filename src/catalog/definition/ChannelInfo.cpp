#include "catalog/definition/ChannelInfo.h"

#include "catalog/definition/CatalogueElements.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

ChannelInfo ChannelInfo::fromXml(const XMLNodePtr& channel) {
    ChannelInfo info;
    info.name = channel.attribute("name");
    info.secureCdn = channel.text("cdn/secure");
    info.nonSecureCdn = channel.text("cdn/nonSecure");
    info.latestVersionGroup = channel.childText("latestVersionGroup");

    for (const XMLNodePtr& entry : customEntryElements(channel)) {
        const std::string key = entry.attribute("key");
        const std::string value = entry.childText("value");
        if (value.empty()) continue;
        if (key == "FullAppUpdateDialogData") {
            info.parseFullAppUpdateDialogData(value);
        } else if (key == "CurrentVersionUpdateDialogData") {
            info.parseCurrentVersionUpdateDialogData(value);
        } else if (key == "product-categories") {
            info.parseProductCategories(value);
        }
    }
    return info;
}

void ChannelInfo::parseFullAppUpdateDialogData(std::string_view xml) {
    fullAppUpdateDialog.readTexts(XMLParser::fromString(xml));
}

void ChannelInfo::parseCurrentVersionUpdateDialogData(std::string_view xml) {
    currentVersionUpdateDialog.readChoices(XMLParser::fromString(xml),
                                           CurrentVersionUpdateDialogData::OptionForm::Attributes);
}

void ChannelInfo::parseProductCategories(std::string_view base64) {
    const auto document = XMLParser::fromString(StringUtils::utilDecodeBase64Data(base64).value_or(""));
    for (const XMLNodePtr& category : document.getNodeListForXQuery("//categories/category")) {
        const std::string categoryName = category.attribute("name");
        categoryFilterOrders[categoryName] = category.attribute("filterOrder");
        if (categoryName.empty()) continue;

        for (const XMLNodePtr& localizedName : category.children("localizedName")) {
            const std::string locale = localizedName.attribute("locale");
            const std::string text = localizedName.text();
            if (!locale.empty() && !text.empty()) localizedCategoryNames[{locale, categoryName}] = text;
        }
    }
}

}  // namespace orvane::Pellworth
