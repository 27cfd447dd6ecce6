#include "util/BusinessLock.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/Machine.h"

namespace orvane::Pellworth {
namespace {

std::mutex businessMutex;
thread_local bool heldByThisThread = false;

void acquire() {
    businessMutex.lock();
    heldByThisThread = true;
}

void release() {
    heldByThisThread = false;
    businessMutex.unlock();
}

void sleepUnlocked(double milliseconds) {
    const BusinessLock::Release unlocked;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
}

}  // namespace

BusinessLock::Hold::Hold() : acquired_(!heldByThisThread) {
    if (acquired_) acquire();
}

BusinessLock::Hold::~Hold() {
    if (acquired_) release();
}

BusinessLock::Release::Release() : released_(heldByThisThread) {
    if (released_) release();
}

BusinessLock::Release::~Release() {
    if (released_) acquire();
}

void pause(Milliseconds length) {
    sleepUnlocked(length.count * platform::machine().pauseScale);
}

bool pollUntil(const std::function<bool()>& condition, Milliseconds interval, int maxPolls) {
    for (int polls = 0; !condition(); ++polls) {
        if (polls == maxPolls) return false;
        sleepUnlocked(interval.count);
    }
    return true;
}

}  // namespace orvane::Pellworth
