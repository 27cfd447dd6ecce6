#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "util/localisation/LocalizationService.h"

namespace orvane::Pellworth {

/// Turns a key such as "$$$/ZELM/Tarnwick/Done=Done" into the text of the user's language. The prefix and the default
/// text may be left out. The container is asked once for each key; the business lock guards the cache.
class Localizer {
public:
    Localizer() = default;
    explicit Localizer(LocalizationService service) : service_(std::move(service)) {}

    /// The dictionary's text, else the key's default text.
    std::string getLocalizedString(std::string_view input);
    /// That text with "{0}", "{1}", ... replaced by the arguments, one after the other.
    std::string getLocalizedStringWithArgs(std::string_view input, std::initializer_list<std::string_view> arguments);

private:
    std::string requestLocalizedString(const std::string& key) const;

    LocalizationService service_;
    std::unordered_map<std::string, std::string> cache_;
};

}  // namespace orvane::Pellworth
