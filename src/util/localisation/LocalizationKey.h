#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

inline constexpr std::string_view kLocalizationKeyPrefix = "$$$/ZELM/Tarnwick/";

/// The two halves of "$$$/ZELM/Tarnwick/Done=Done".
struct LocalizationKey {
    /// Without blanks.
    std::string key;
    std::string defaultText;
};

/// An input without a separator is both its key and its default text. Nothing when the input names no key: it is
/// blank, or is finished text whose first "=" stands inside a marked block.
std::optional<LocalizationKey> splitLocalizationKey(std::string_view input);

/// The text with every placeholder of the index ("{0}" for 0) replaced by the value.
[[nodiscard]] std::string replaceParameter(std::string_view text, std::string_view value, int index);

}  // namespace orvane::Pellworth
