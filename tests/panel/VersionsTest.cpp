#include "panel/Versions.h"

#include <gtest/gtest.h>

#include <utility>

namespace orvane::Pellworth {
namespace {

TEST(Versions, CompareNumberByNumberAndThenByLength) {
    for (const auto& [lower, higher] : {std::pair{"2", "10"},
                                        {"9.9", "10.0"},
                                        {"1", "1.0"},
                                        {"1.0", "1.0.0"},
                                        {"1", "1."},
                                        {"-1", ""},
                                        {"1.9.9", "2"}}) {
        EXPECT_EQ(compareVersions(lower, higher), -1) << lower << " " << higher;
        EXPECT_EQ(compareVersions(higher, lower), 1) << lower << " " << higher;
    }
    for (const auto& [a, b] : {std::pair{"1.a", "1.0"}, {"", "0"}, {"0x10", "16"}, {"1..2", "01.0.2beta"}}) {
        EXPECT_EQ(compareVersions(a, b), 0) << a << " " << b;
    }
}

}  // namespace
}  // namespace orvane::Pellworth
