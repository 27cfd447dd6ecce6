#include "util/localisation/LocalizedStringTable.h"

#include "util/localisation/BuiltInStrings.h"
#include "util/localisation/LocalizationService.h"

namespace orvane::Pellworth {
namespace {

using Use = BuiltInString::Use;

/// Entry text to localised text, for whatever the one large request is answered with.
StringMap preloadLocalizedStrings(const LocalizationService& service) {
    std::vector<std::string> entries;
    for (const BuiltInString& string : builtInStrings()) {
        if (string.use != Use::TableOnly) entries.push_back(string.entryText());
    }
    StringMap answers;
    for (const XMLNodePtr& answer : service.localizeAll(entries))
        answers[answer.attribute("toLocalize")] = answer.text();
    return answers;
}

std::string localizeString(const std::string& entry, const StringMap& preloaded, const LocalizationService& service) {
    const auto answer = preloaded.find(entry);
    return answer != preloaded.end() ? answer->second : service.localize(entry);
}

}  // namespace

LocalizedStringTable LocalizedStringTable::load(const LocalizationService& service) {
    const StringMap preloaded = preloadLocalizedStrings(service);
    LocalizedStringTable table;
    for (const BuiltInString& string : builtInStrings()) {
        if (string.use == Use::RequestOnly) continue;
        table.texts_[string.name()] = localizeString(string.entryText(), preloaded, service);
    }
    return table;
}

std::string LocalizedStringTable::operator[](std::string_view name) const {
    const auto found = texts_.find(name);
    return found == texts_.end() ? "" : found->second;
}

}  // namespace orvane::Pellworth
