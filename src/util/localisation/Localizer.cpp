#include "util/localisation/Localizer.h"

#include "util/localisation/LocalizationKey.h"

namespace orvane::Pellworth {

std::string Localizer::getLocalizedString(std::string_view input) {
    const std::optional<LocalizationKey> split = splitLocalizationKey(input);
    if (!split) return std::string(input);
    if (const auto cached = cache_.find(split->key); cached != cache_.end()) return cached->second;

    const std::string answer = requestLocalizedString(split->key);
    return cache_[split->key] = answer.empty() ? split->defaultText : answer;
}

std::string Localizer::getLocalizedStringWithArgs(std::string_view input,
                                                  std::initializer_list<std::string_view> arguments) {
    std::string text = getLocalizedString(input);
    int index = 0;
    for (const std::string_view argument : arguments) text = replaceParameter(text, argument, index++);
    return text;
}

std::string Localizer::requestLocalizedString(const std::string& key) const {
    return service_.localize(key.starts_with(kLocalizationKeyPrefix) ? key : std::string(kLocalizationKeyPrefix) + key);
}

}  // namespace orvane::Pellworth
