#include "util/BusinessLock.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/MachineTest.h"

namespace orvane::Pellworth {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class WaitThreadedTest : public MachineTest {
protected:
    // Fixed pauses vanish in tests; the deadlines of waits must not.
    void SetUp() override { root.setMachine("pauseScale", 0); }
};

TEST_F(WaitThreadedTest, AWaitGivesUpAtItsRealDeadline) {
    int tests = 0;
    const auto start = Clock::now();
    EXPECT_FALSE(pollUntil([&] { return ++tests, false; }, Milliseconds{20}, 5));
    EXPECT_GE(Clock::now() - start, 100ms);
    EXPECT_EQ(tests, 6);
}

TEST_F(WaitThreadedTest, AWaitLetsOtherThreadsTakeTheLock) {
    std::atomic<bool> tookIt = false;
    std::jthread other;
    {
        const BusinessLock::Hold locked;
        other = std::jthread([&] {
            const BusinessLock::Hold theirs;
            tookIt = true;
        });
        EXPECT_TRUE(pollUntil([&] { return tookIt.load(); }, Milliseconds{10}, 3000));
    }
}

}  // namespace
}  // namespace orvane::Pellworth
