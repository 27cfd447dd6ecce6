#include "util/Unicode.h"

#include <array>

namespace orvane::Pellworth {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kAfterSurrogates = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isSurrogate(char32_t unit) {
    return unit >= kHighSurrogate && unit < kAfterSurrogates;
}
bool isHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogate && unit < kLowSurrogate;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogate && unit < kAfterSurrogates;
}

unsigned char takeByte(std::string_view& text) {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
}

}  // namespace

char32_t takeCodePoint(std::string_view& utf8) {
    const unsigned char lead = takeByte(utf8);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const unsigned trailCount = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t codePoint = lead & (0x3FU >> trailCount);
    for (unsigned i = 0; i < trailCount; ++i) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (takeByte(utf8) & 0x3FU);
    }

    constexpr std::array<char32_t, 4> kSmallestOfLength{0, 0x80, 0x800, kFirstSupplementary};
    const bool valid = codePoint >= kSmallestOfLength[trailCount] && codePoint <= kLastCodePoint;
    return valid && !isSurrogate(codePoint) ? codePoint : kReplacementCharacter;
}

void appendCodePoint(std::string& utf8, char32_t codePoint) {
    if (codePoint < 0x80) return utf8.push_back(static_cast<char>(codePoint));

    constexpr std::array<char32_t, 4> kLeadOfLength{0, 0xC0, 0xE0, 0xF0};
    unsigned trailCount = codePoint < 0x800 ? 1 : codePoint < kFirstSupplementary ? 2 : 3;
    utf8.push_back(static_cast<char>(kLeadOfLength[trailCount] | codePoint >> 6 * trailCount));
    while (trailCount-- > 0) utf8.push_back(static_cast<char>(0x80 | (codePoint >> 6 * trailCount & 0x3F)));
}

std::u16string utf8ToWide(std::string_view text) {
    // No code point takes fewer bytes than units, so the text's length bounds the result. The whole product list
    // crosses here, so the units are written in place rather than appended one at a time.
    std::u16string wide(text.size(), u'\0');
    char16_t* next = wide.data();
    while (!text.empty()) {
        const char32_t codePoint = takeCodePoint(text);
        if (codePoint < kFirstSupplementary) {
            *next++ = static_cast<char16_t>(codePoint);
        } else {
            const char32_t offset = codePoint - kFirstSupplementary;
            *next++ = static_cast<char16_t>(kHighSurrogate + (offset >> 10));
            *next++ = static_cast<char16_t>(kLowSurrogate + (offset & 0x3FF));
        }
    }
    wide.resize(static_cast<size_t>(next - wide.data()));
    return wide;
}

std::string wideToUtf8(std::u16string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        if (isHighSurrogate(codePoint) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            codePoint = kFirstSupplementary + ((codePoint - kHighSurrogate) << 10) + (text[++i] - kLowSurrogate);
        }
        appendCodePoint(utf8, isSurrogate(codePoint) ? kReplacementCharacter : codePoint);
    }
    return utf8;
}

}  // namespace orvane::Pellworth
