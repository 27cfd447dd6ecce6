#include "host/HostMessageQueue.h"

#include <exception>
#include <utility>

#include "util/BusinessLock.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

void runOnWorker(const HostMessageQueue::Work& work) {
    const BusinessLock::Hold locked;
    try {
        work();
    } catch (const std::exception& error) {
        defectLog.error("Exception on the worker thread = %s", error.what());
    }
}

template <typename T>
T popFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

bool HostMessageQueue::start(Work startUp, MessageHandler handler) {
    handler_ = std::move(handler);
    const bool running = worker_.start([this, startUp = std::move(startUp)] {
        runOnWorker(startUp);
        started_.set();
        workerMain();
    });
    if (running) started_.wait();
    return running;
}

void HostMessageQueue::open() {
    {
        const std::scoped_lock lock(mutex_);
        if (state_ == State::Closed) state_ = State::Open;
    }
    wakeEvent_.set();
}

void HostMessageQueue::stop() {
    {
        const std::scoped_lock lock(mutex_);
        state_ = State::Stopped;
        messages_.clear();
    }
    wakeEvent_.set();
    worker_.join();
}

void HostMessageQueue::push(HostMessage message) {
    {
        const std::scoped_lock lock(mutex_);
        if (state_ == State::Stopped) return;
        const auto place = message.message == "UserAction" ? messages_.begin() : messages_.end();
        messages_.insert(place, {std::move(message), ++queued_});
    }
    wakeEvent_.set();
}

void HostMessageQueue::post(Work work) {
    {
        const std::scoped_lock lock(mutex_);
        if (state_ == State::Stopped) return;
        postedWork_.push_back(std::move(work));
    }
    wakeEvent_.set();
}

std::uint64_t HostMessageQueue::queuedCount() const {
    const std::scoped_lock lock(mutex_);
    return queued_;
}

void HostMessageQueue::workerMain() {
    while (const Work work = takeNext()) runOnWorker(work);
}

HostMessageQueue::Work HostMessageQueue::takeNext() {
    for (;; wakeEvent_.wait()) {
        const std::scoped_lock lock(mutex_);
        if (state_ == State::Closed) continue;
        if (!postedWork_.empty()) return popFront(postedWork_);
        if (state_ == State::Stopped) return {};
        if (!messages_.empty()) {
            return [this, queued = popFront(messages_)]() mutable {
                inHand_ = queued.number;
                handler_(std::move(queued.message));
                inHand_ = 0;
            };
        }
    }
}

}  // namespace orvane::Pellworth
