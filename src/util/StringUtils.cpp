#include "util/StringUtils.h"

#include <boost/regex.hpp>
#include <cryptopp/base64.h>
#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

#include "util/Log.h"

namespace orvane::Pellworth::StringUtils {
namespace {

constexpr Logger log = Logger::utility("StringUtils");

/// A 32 KB window behind a gzip wrapper, and no other.
constexpr int kGzipWindowBits = 31;

std::string shiftLetters(std::string_view text, char from, char to) {
    constexpr int kLetters = 26;
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + kLetters) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::string doubleToString(double value) {
    return fmt::format("{:g}", value);
}

std::string toHexString(std::uint32_t value) {
    return fmt::format("0x{:x}", value);
}

std::int64_t stringToInt64(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

std::uint64_t stringToUInt64(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) return std::strtoull(std::string(text).c_str(), nullptr, 16);
    return static_cast<std::uint64_t>(stringToInt64(text));
}

std::int32_t stringToInt(std::string_view text) {
    return static_cast<std::int32_t>(stringToUInt64(text));
}

std::string createGUIDString() {
    std::random_device random;
    // The 4 and the leading bits 10 of the fourth group mark a random GUID.
    return fmt::format("{{{:08X}-{:04X}-4{:03X}-{:04X}-{:04X}{:08X}}}", random(), random() & 0xFFFF, random() & 0xFFF,
                       (random() & 0x3FFF) | 0x8000, random() & 0xFFFF, random());
}

std::optional<std::string> utilDecodeBase64Data(std::string_view base64) {
    if (base64.empty()) {
        log.warn("Invalid arguments to utilDecodeBase64Data");
        return std::nullopt;
    }
    std::string bytes;
    const CryptoPP::StringSource pipeline(std::string(base64), true,
                                          new CryptoPP::Base64Decoder(new CryptoPP::StringSink(bytes)));
    return bytes;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    return join(split(text, search), replacement);
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (size_t end = 0; !delimiter.empty() && (end = text.find(delimiter)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return toLower(a) == toLower(b);
}

bool contains(std::string_view text, std::string_view search) {
    return text.find(search) != std::string_view::npos;
}

std::string regexReplace(const std::string& pattern, const std::string& input, const std::string& replacement) {
    try {
        const boost::regex expression(pattern, boost::regex_constants::perl | boost::regex_constants::icase);
        return boost::regex_replace(input, expression, replacement);
    } catch (const std::exception&) {
        return {};
    }
}

GunzipResult gunzipString(std::string_view compressed, std::size_t limit) {
    if (compressed.empty()) return {.status = GunzipStatus::Inflated};
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return {};
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);

    GunzipResult result{.status = GunzipStatus::Inflated};
    std::array<char, 1 << 14> buffer;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = buffer.size() - stream.avail_out;
        if (produced > limit - result.bytes.size()) return {.status = GunzipStatus::TooLarge};
        result.bytes.append(buffer.data(), produced);
    }
    if (status != Z_STREAM_END) return {};
    return result;
}

}  // namespace orvane::Pellworth::StringUtils
