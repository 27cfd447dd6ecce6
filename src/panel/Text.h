#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::Pellworth {

/// The text after the last "/", or the whole text when it has none.
std::string getLastPathComponent(std::string_view text);

/// The pieces between the delimiters, empty ones included. Unlike `StringUtils::split`, an empty text gives one piece.
std::vector<std::string> splitString(std::string_view text, std::string_view delimiter);

/// Replaces the first occurrence of `find`; false when there is none. An empty `find` changes nothing and succeeds.
bool replaceFirst(std::string& text, std::string_view find, std::string_view replacement);

}  // namespace orvane::Pellworth
