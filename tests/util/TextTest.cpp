#include <gtest/gtest.h>

#include "util/JsonUtils.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using namespace StringUtils;

TEST(Gzip, OnlyAWholeAndSoundStreamInflates) {
    const std::string stream = utilDecodeBase64Data("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==").value_or("");
    ASSERT_FALSE(stream.empty());
    EXPECT_EQ(gunzipString(stream), "hello");
    EXPECT_EQ(gunzipString(""), "");

    std::string damaged = stream;
    damaged[12] ^= 1;
    EXPECT_FALSE(gunzipString(damaged));
    EXPECT_FALSE(gunzipString(stream.substr(0, stream.size() - 1)));
    EXPECT_FALSE(gunzipString("plain text"));
}

TEST(Text, NumbersAreReadFromTheFrontAndReplacementsOnlyOnce) {
    EXPECT_EQ(stringToInt64("-12 apples"), -12);
    EXPECT_EQ(stringToInt("0x1F"), 31);
    EXPECT_EQ(stringToInt("none"), 0);
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(regexReplace("(", "text", ""), "");
}

TEST(JsonText, FollowsPathsAndSurvivesEndlessNesting) {
    const Json::Value value = parseJson(R"({"a": {"list": [1, true], "real": 1.5}})").value_or(Json::Value());
    ASSERT_TRUE(value.isObject());
    EXPECT_EQ(jsonValueToWString(value, "a.real"), "1.500");
    EXPECT_FALSE(jsonValueToWString(value, "a.list"));
    EXPECT_EQ(jsonValueToWString(value, "a.list", /*recurse=*/true), "1{|}true");
    EXPECT_FALSE(parseJson(std::string(100000, '[')));
}

}  // namespace
}  // namespace orvane::Pellworth
