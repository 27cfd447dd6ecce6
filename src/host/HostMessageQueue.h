#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

#include "host/HostMessage.h"
#include "util/Event.h"
#include "util/WorkerThread.h"

namespace orvane::Pellworth {

/// The worker thread and what waits for it. `push` and `post` may be called from any thread, with or without the
/// business lock; the worker holds that lock for whatever it runs.
class HostMessageQueue {
public:
    using Work = std::function<void()>;
    using MessageHandler = std::function<void(HostMessage)>;

    ~HostMessageQueue() { stop(); }

    /// Starts the worker and waits until it has run `startUp`. False when no thread can be created.
    bool start(Work startUp, MessageHandler handler);
    /// Lets the worker take what is queued.
    void open();
    /// Waits for the message in hand and the posted work. Waiting messages, and all that comes later, are dropped.
    void stop();

    /// Messages are handled in order, except that a "UserAction" overtakes all that wait.
    void push(HostMessage message);
    /// Has the worker run `work` before the next message.
    void post(Work work);

    /// How many messages have been queued so far. A peer's answer to what the module asks after this can only be
    /// queued later.
    std::uint64_t queuedCount() const;
    /// Where the message that the worker handles stands in the order in which messages were queued, counting from 1;
    /// 0 while it handles none.
    std::uint64_t messageInHand() const { return inHand_; }

private:
    enum class State { Closed, Open, Stopped };

    struct Queued {
        HostMessage message;
        std::uint64_t number = 0;
    };

    void workerMain();
    /// Blocks until there is something to run; empty when the worker is to end.
    Work takeNext();

    mutable std::mutex mutex_;
    State state_ = State::Closed;
    std::deque<Work> postedWork_;
    std::deque<Queued> messages_;
    std::uint64_t queued_ = 0;
    std::atomic<std::uint64_t> inHand_ = 0;

    MessageHandler handler_;
    Event started_;
    Event wakeEvent_;
    WorkerThread worker_;
};

}  // namespace orvane::Pellworth
