#include "catalog/definition/CatalogueElements.h"

#include "core/IconCache.h"

namespace orvane::Pellworth {

XMLNodeListPtr customEntryElements(const XMLNodePtr& owner) {
    return owner.getNodeListForXQuery("custom-data/custom-entry");
}

void readCustomEntries(const XMLNodePtr& owner, std::map<std::string, std::vector<std::string>, std::less<>>& entries) {
    for (const XMLNodePtr& entry : customEntryElements(owner)) {
        const std::string key = entry.attribute("key");
        if (key.empty()) continue;
        std::vector<std::string>& values = entries[key];
        for (const XMLNodePtr& value : entry.children("value")) {
            if (std::string text = value.text(); !text.empty()) values.push_back(std::move(text));
        }
    }
}

std::string chooseIconForScreen(const XMLNodeListPtr& icons) {
    std::map<IconSize, const XMLNodePtr*> iconsBySize;
    for (const XMLNodePtr& icon : icons) {
        if (const auto size = icon.findAttribute("size")) iconsBySize[getIconSizeIndex(*size)] = &icon;
    }
    for (const IconSize size : preferredIconSizes()) {
        if (const auto icon = iconsBySize.find(size); icon != iconsBySize.end()) return icon->second->text();
    }
    return {};
}

std::vector<std::string> operatingSystemRanges(const XMLNodePtr& platform) {
    return platform.stringValueListForXQuery(".//systemCompatibility/operatingSystem/range");
}

}  // namespace orvane::Pellworth
