#include "ui/preferences/GlobalPreferences.h"

#include <array>

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

struct StoredField {
    const char* element;
    std::string GlobalPreferences::*member;
    const char* whenEmpty;
};

constexpr std::array kStoredFields{
    StoredField{"wasQM2016BannerCancelClicked", &GlobalPreferences::wasQM2016BannerCancelClicked, "0"},
    StoredField{"wasQM2015_1_BannerCancelClicked", &GlobalPreferences::wasQM2015_1_BannerCancelClicked, "0"},
    StoredField{"wasCurVersionUnApplicableBannerCancelClicked",
                &GlobalPreferences::wasCurVersionUnApplicableBannerCancelClicked, "0"},
    StoredField{"wasUpdateAllHidden", &GlobalPreferences::wasUpdateAllHidden, "0"},
    StoredField{"lastVisitedCategory", &GlobalPreferences::lastVisitedCategory, ""},
    StoredField{"UIPreferences", &GlobalPreferences::UIPreferences, ""},
};

}  // namespace

bool GlobalPreferences::readFromXml(const std::string& preferencesXml) {
    const XMLParser document = XMLParser::fromString(preferencesXml);
    if (!document) return false;

    const XMLNodePtr section = document.getNodeForXQuery("/ktrPreferences/globalPref");
    for (const StoredField& field : kStoredFields) {
        const std::string text = section.childText(field.element);
        this->*field.member = text.empty() ? field.whenEmpty : text;
    }
    return true;
}

void GlobalPreferences::writeXml(const XMLNodePtr& root) const {
    const XMLNodePtr section = root.addChildToNode("globalPref");
    section.add("ktrVersion", ktrVersion);
    for (const StoredField& field : kStoredFields) section.add(field.element, this->*field.member);
}

}  // namespace orvane::Pellworth
