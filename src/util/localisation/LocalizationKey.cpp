#include "util/localisation/LocalizationKey.h"

#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr auto npos = std::string_view::npos;

bool isInsideMarkedBlock(std::string_view input, std::size_t position) {
    const std::size_t open = input.find("{|");
    if (open == npos) return false;
    const std::size_t close = input.find('}', open + 2);
    return close != npos && open <= position && position < close;
}

}  // namespace

std::optional<LocalizationKey> splitLocalizationKey(std::string_view input) {
    std::string_view key = input;
    std::string_view defaultText = input;
    if (const std::size_t separator = input.find('='); separator != npos && separator != 0) {
        if (isInsideMarkedBlock(input, separator)) return std::nullopt;
        key = input.substr(0, separator);
        defaultText = input.substr(separator + 1);
    }
    LocalizationKey split{StringUtils::replaceAll(key, " ", ""), std::string(defaultText)};
    if (split.key.empty() || key == "=") return std::nullopt;
    return split;
}

std::string replaceParameter(std::string_view text, std::string_view value, int index) {
    return StringUtils::replaceAll(text, "{" + std::to_string(index) + "}", value);
}

}  // namespace orvane::Pellworth
