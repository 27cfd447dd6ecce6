#include "sandbox/container/Transcript.h"

#include <algorithm>

namespace sandbox {
namespace {

size_t countHolding(const std::vector<LogLine>& lines, std::string_view text) {
    return std::ranges::count_if(lines, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace

size_t Transcript::size() const {
    const std::scoped_lock lock(mutex_);
    return entries_.size();
}

void Transcript::clear() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
    log_.clear();
}

std::vector<Entry> Transcript::all(const Match& match, size_t from) const {
    const std::scoped_lock lock(mutex_);
    std::vector<Entry> found;
    for (size_t i = from; i < entries_.size(); ++i) {
        if (match(entries_[i])) found.push_back(entries_[i]);
    }
    return found;
}

std::optional<Entry> Transcript::last(const Match& match) const {
    const std::scoped_lock lock(mutex_);
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(), std::cref(match));
    if (found == entries_.rend()) return std::nullopt;
    return *found;
}

std::optional<Entry> Transcript::waitFor(const Match& match, size_t from, std::chrono::seconds patience) const {
    std::unique_lock lock(mutex_);
    size_t next = from;
    const bool found = changed_.wait_for(lock, patience, [&] {
        while (next < entries_.size() && !match(entries_[next])) ++next;
        return next < entries_.size() && entries_[next].answered;
    });
    if (!found) return std::nullopt;
    return entries_[next];
}

std::vector<LogLine> Transcript::log() const {
    const std::scoped_lock lock(mutex_);
    return log_;
}

size_t Transcript::countLogged(std::string_view text) const {
    const std::scoped_lock lock(mutex_);
    return countHolding(log_, text);
}

bool Transcript::waitForLog(std::string_view text, size_t times) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return countHolding(log_, text) >= times; });
}

std::string Transcript::tail(size_t entries) const {
    constexpr size_t kPayloadLength = 240;
    constexpr int kLowestLevel = 20;

    const std::scoped_lock lock(mutex_);
    const size_t first = entries_.size() - std::min(entries, entries_.size());
    auto line = std::ranges::lower_bound(log_, first, {}, &LogLine::beforeEntry);
    std::string text;
    for (size_t i = first; i <= entries_.size(); ++i) {
        for (; line != log_.end() && line->beforeEntry == i; ++line) {
            if (line->level >= kLowestLevel) text += "      [" + line->classTag + "] " + line->text + "\n";
        }
        if (i < entries_.size()) text += describe(entries_[i], kPayloadLength) + "\n";
    }
    return text;
}

void Transcript::watch(std::function<void(const Entry&)> watcher) {
    const std::scoped_lock lock(mutex_);
    watcher_ = std::move(watcher);
}

size_t Transcript::record(const Message& message, Direction direction) {
    const std::scoped_lock lock(mutex_);
    const Entry& entry = entries_.emplace_back(Entry{message, entries_.size(), direction});
    if (watcher_) watcher_(entry);
    return entry.index;
}

void Transcript::answer(size_t index, const std::string& reply) {
    const std::scoped_lock lock(mutex_);
    entries_[index].reply = reply;
    entries_[index].answered = true;
    changed_.notify_all();
}

void Transcript::record(LogLine line) {
    const std::scoped_lock lock(mutex_);
    line.beforeEntry = entries_.size();
    log_.push_back(std::move(line));
    changed_.notify_all();
}

std::string describe(const Entry& entry, size_t payloadLength) {
    const std::string& target = entry.targetID.empty() ? entry.targetType : entry.targetID;
    const std::string route = entry.direction == Direction::FromModule ? "-> " + target : "<- " + entry.sourceID;
    return route + " " + entry.name + " " + (entry.enableLog ? entry.xml.substr(0, payloadLength) : "(withheld)");
}

}  // namespace sandbox
