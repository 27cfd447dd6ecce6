#pragma once

#include <functional>

namespace orvane::Pellworth {

/// The one lock that guards all business data.
///
/// The worker holds it while it handles a message, and a container thread while it runs a synchronous handler. It is
/// given up around every send to the container, every pause and every blocking wait, so the container may call back
/// from any thread at any time. Business data may therefore change across any of those calls.
class BusinessLock {
public:
    /// Holds the lock for a scope. Does nothing on a thread that holds it already.
    class [[nodiscard]] Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        bool acquired_;
    };

    /// Gives the lock up for a scope. Does nothing on a thread that does not hold it.
    class [[nodiscard]] Release {
    public:
        Release();
        ~Release();
        Release(const Release&) = delete;
        Release& operator=(const Release&) = delete;

    private:
        bool released_;
    };
};

struct Milliseconds {
    int count;
};

/// A fixed pause or retry delay, scaled by the machine's `pauseScale` and spent without the business lock.
void pause(Milliseconds length);

/// Tests `condition`, then sleeps for `interval` without the business lock, until it holds or `maxPolls` sleeps are
/// spent. Returns whether it held. The interval is never scaled: waits keep their real deadlines.
bool pollUntil(const std::function<bool()>& condition, Milliseconds interval, int maxPolls);

}  // namespace orvane::Pellworth
