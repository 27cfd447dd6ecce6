#include "util/Unicode.h"

#include <gtest/gtest.h>

namespace orvane::Pellworth {
namespace {

TEST(Unicode, ConvertsEveryLengthBothWays) {
    EXPECT_EQ(utf8ToWide("aé€\U0001F600"), u"aé€\U0001F600");
    EXPECT_EQ(wideToUtf8(u"aé€\U0001F600"), "aé€\U0001F600");
}

TEST(Unicode, ReplacesInvalidSequencesAndKeepsWhatFollows) {
    for (const std::string invalid : {"\x80", "\xE2\x82", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(utf8ToWide(invalid + "x"), u"\uFFFDx");
    }
    EXPECT_EQ(wideToUtf8(std::u16string{0xDC00, 0xD800, u'x', 0xD800}), "\uFFFD\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace orvane::Pellworth
