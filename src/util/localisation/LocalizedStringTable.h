#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace orvane::Pellworth {

struct LocalizationService;

/// The localised texts of the built-in strings, filled once at start-up.
class LocalizedStringTable {
public:
    /// Answers are taken as they come: the default texts travel in the requests, for the container to apply.
    static LocalizedStringTable load(const LocalizationService& service);

    /// The text of a name such as "ErrorMoreInfo" or "Section/CurrentVersion"; empty when there is none.
    std::string operator[](std::string_view name) const;

private:
    std::unordered_map<std::string_view, std::string> texts_;
};

}  // namespace orvane::Pellworth
