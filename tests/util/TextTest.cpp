#include <gtest/gtest.h>

#include <tuple>

#include "util/JsonUtils.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using namespace StringUtils;

TEST(Gzip, OnlyAWholeAndSoundStreamWithinTheLimitInflates) {
    const std::string stream = utilDecodeBase64Data("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==").value_or("");
    ASSERT_FALSE(stream.empty());
    std::string damaged = stream;
    damaged[12] ^= 1;

    using enum GunzipStatus;
    const std::tuple<std::string, std::size_t, GunzipStatus, std::string> cases[]{
        {stream, 5, Inflated, "hello"},
        {"", 0, Inflated, ""},
        {stream, 4, TooLarge, ""},
        {damaged, 5, Damaged, ""},
        {stream.substr(0, stream.size() - 1), 5, Damaged, ""},
        {"plain text", 100, Damaged, ""},
    };
    for (const auto& [compressed, limit, status, bytes] : cases) {
        const GunzipResult result = gunzipString(compressed, limit);
        EXPECT_EQ(result.status, status) << compressed.size() << " bytes, limit " << limit;
        EXPECT_EQ(result.bytes, bytes) << compressed.size() << " bytes, limit " << limit;
    }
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
