#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/container/Message.h"

namespace sandbox {

/// How long anything in the sandbox waits for something that should happen.
inline constexpr std::chrono::seconds kPatience{30};

enum class Direction { FromModule, ToModule };

/// One message that crossed the boundary, with its reply.
struct Entry : Message {
    size_t index = 0;
    Direction direction = Direction::FromModule;
    std::string reply;
    bool answered = false;
};

struct LogLine {
    int level = 0;
    std::string classTag;
    std::string text;
    size_t beforeEntry = 0;  ///< How many messages had crossed when it was written.
};

/// Everything that crossed the boundary, in order, and the module's log. Safe to use from any thread.
/// `from` is the index of the first entry to look at: take it from size() or from an earlier entry.
class Transcript {
public:
    size_t size() const;
    std::vector<Entry> all(const Match& match = Match::any(), size_t from = 0) const;
    size_t count(const Match& match, size_t from = 0) const { return all(match, from).size(); }
    std::optional<Entry> last(const Match& match) const;

    /// The first matching message, once it has been answered; nothing when patience runs out.
    std::optional<Entry> waitFor(const Match& match, size_t from = 0, std::chrono::seconds patience = kPatience) const;

    std::vector<LogLine> log() const;
    size_t countLogged(std::string_view text) const;
    bool waitForLog(std::string_view text, size_t times = 1) const;

    /// The last messages and log lines (level 20 and up) as text, to explain a failure.
    std::string tail(size_t entries = 40) const;

    /// Calls `watcher` for each message as it crosses, one call at a time. It must not use the transcript.
    void watch(std::function<void(const Entry&)> watcher);

    /// Forgets everything, for a run that is too long to remember. Only while all is at rest.
    void clear();

    // For the container.
    size_t record(const Message& message, Direction direction);
    void answer(size_t index, const std::string& reply);
    void record(LogLine line);

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Entry> entries_;
    std::vector<LogLine> log_;
    std::function<void(const Entry&)> watcher_;
};

/// One line about a message. A payload that may not be logged is left out.
std::string describe(const Entry& entry, size_t payloadLength = std::string::npos);

}  // namespace sandbox
