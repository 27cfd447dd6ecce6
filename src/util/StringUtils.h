#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Free functions over UTF-8 text. All are stateless.
namespace orvane::Pellworth::StringUtils {

/// Six significant digits in general notation: "1.5", "1.23457e+06".
[[nodiscard]] std::string doubleToString(double value);
/// "0x" and lower-case digits.
[[nodiscard]] std::string toHexString(std::uint32_t value);

/// The leading decimal number; 0 when there is none.
[[nodiscard]] std::int64_t stringToInt64(std::string_view text);
/// As stringToInt64, but hexadecimal after "0x" or "0X".
[[nodiscard]] std::uint64_t stringToUInt64(std::string_view text);
/// The low 32 bits of stringToUInt64.
[[nodiscard]] std::int32_t stringToInt(std::string_view text);

/// A new GUID in registry form: upper case, in braces.
[[nodiscard]] std::string createGUIDString();

/// The decoded bytes; characters outside the alphabet are skipped. Fails only for an empty text.
[[nodiscard]] std::optional<std::string> utilDecodeBase64Data(std::string_view base64);

/// The text with every occurrence replaced; a replacement is not searched again.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
/// The pieces between delimiters, empty ones included. An empty text has no piece.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view delimiter);
[[nodiscard]] std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// The text without the leading and trailing characters that belong to the set.
[[nodiscard]] std::string trim(std::string_view text, std::string_view characters);
/// Only ASCII letters change.
[[nodiscard]] std::string toLower(std::string_view text);
[[nodiscard]] std::string toUpper(std::string_view text);
[[nodiscard]] bool equalsIgnoringCase(std::string_view a, std::string_view b);
[[nodiscard]] bool contains(std::string_view text, std::string_view search);

/// Replaces every match of a case-insensitive Perl pattern. Empty when the pattern does not compile.
[[nodiscard]] std::string regexReplace(const std::string& pattern, const std::string& input,
                                       const std::string& replacement);

enum class GunzipStatus { Inflated, Damaged, TooLarge };

struct GunzipResult {
    GunzipStatus status = GunzipStatus::Damaged;
    /// Empty unless inflated.
    std::string bytes;
};

/// The inflated bytes of a whole, sound gzip stream, unless they would be more than `limit`. Empty input gives empty
/// output. Inflation stops at the limit, so a small stream cannot take much memory.
[[nodiscard]] GunzipResult gunzipString(std::string_view compressed, std::size_t limit);

}  // namespace orvane::Pellworth::StringUtils
