#include <gtest/gtest.h>

#include "home/HomeErrorDetails.h"

namespace orvane::Pellworth {
namespace {

TEST(HomeErrorCode, IsThatOfTheFirstRuleWithTheTypeOrTheCode) {
    EXPECT_EQ(getQMHomeErrorCode("networkDisconnect", ""), 118);
    EXPECT_EQ(getQMHomeErrorCode("networkDisconnect", "6"), 136);
    EXPECT_EQ(getQMHomeErrorCode("JXCode", "19"), 131);
    EXPECT_EQ(getQMHomeErrorCode("JXCode", "019"), 136);
    EXPECT_EQ(getQMHomeErrorCode("", ""), 101);
}

}  // namespace
}  // namespace orvane::Pellworth
