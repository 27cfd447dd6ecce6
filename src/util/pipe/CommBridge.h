#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "util/WorkerThread.h"
#include "util/pipe/PipePacket.h"

namespace orvane::Pellworth {

/// The messages that a bridge has received and its user has not yet taken.
class CommBridgeMessageQueue {
public:
    void push(PipePacket packet);
    std::optional<PipePacket> pop();
    void clear();

private:
    std::mutex mutex_;
    std::deque<PipePacket> packets_;
};

/// A two-way message channel to a local process, over one pipe for each direction. This side creates the pipes; a
/// thread of its own listens. Every wait gives up the business lock.
class CommBridge {
public:
    enum class Result : int {
        Success = 0,
        TooLarge = 2,
        PeerDidNotConnect = 4,
        AlreadyInitialised = 5,
        WriteFailed = -1,
        NotInitialised = -4,
        PipeFailed = -6,
        EmptyName = -7,
    };

    /// The text of the last message of a channel that broke.
    static constexpr std::string_view kTerminateChannel = "Terminate channel";

    ~CommBridge();

    /// Creates the pipes and waits for the peer. `onReceive` is called after each message has been queued, always on
    /// the listener thread and without the business lock; it may use only the queue and isRunning().
    Result initCommBridge(const std::string& name, std::function<void()> onReceive);
    Result sendMessage(const PipePacket& packet);
    /// Closes the pipes. No callback runs once this has returned.
    void closeBridge();

    /// Whether the listener still runs.
    bool isRunning() const { return running_; }
    CommBridgeMessageQueue& receivedMessages() { return received_; }

private:
    Result connect(const std::string& name);
    void listenerThread();
    void deliver(PipePacket packet);
    void closePipes();

    /// Serialises initialisation, sends and closing. The listener never takes it.
    std::mutex bridgeLock_;
    platform::Pipe inPipe_;
    platform::Pipe outPipe_;
    std::atomic<bool> running_ = false;
    std::function<void()> onReceive_;
    CommBridgeMessageQueue received_;
    WorkerThread listener_;
};

}  // namespace orvane::Pellworth
