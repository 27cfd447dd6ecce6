#pragma once

#include <string>
#include <string_view>

/// Conversions between the UTF-8 used inside and the UTF-16 that peers see. Invalid sequences become U+FFFD.
namespace orvane::Pellworth {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u16string utf8ToWide(std::string_view text);
std::string wideToUtf8(std::u16string_view text);

/// Removes the first character from a text that is not empty, and returns it.
char32_t takeCodePoint(std::string_view& utf8);

void appendCodePoint(std::string& utf8, char32_t codePoint);

}  // namespace orvane::Pellworth
