#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sessions/Withdrawal.h"

namespace orvane::Pellworth {

/// Owns the running sessions of one kind and finds them by native session key or by product key.
template <typename SessionType>
class SessionRegistry {
public:
    using SessionPtr = std::shared_ptr<SessionType>;

    /// The panel is closing its sessions, so no new one may start.
    bool closing = false;

    /// An empty key files nothing.
    void addSession(const std::string& sessionKey, SessionPtr session) {
        if (!sessionKey.empty()) sessionsByKey_[sessionKey] = std::move(session);
    }

    void addSessionByProductKey(const std::string& productKey, const SessionPtr& session) {
        sessionsByProductKey_[productKey] = session;
    }

    SessionPtr getSession(const std::string& sessionKey) const {
        const auto entry = sessionsByKey_.find(sessionKey);
        return entry == sessionsByKey_.end() ? nullptr : entry->second;
    }

    SessionPtr getSessionByProductKey(const std::string& productKey) const {
        const auto entry = sessionsByProductKey_.find(productKey);
        return entry == sessionsByProductKey_.end() ? nullptr : entry->second.lock();
    }

    /// The keys in order. A walk that sends anything goes over these and looks each one up again.
    std::vector<std::string> getSessionKeys() const {
        std::vector<std::string> keys;
        keys.reserve(sessionsByKey_.size());
        for (const auto& [key, session] : sessionsByKey_) keys.push_back(key);
        return keys;
    }

    /// For walks that send nothing.
    const std::map<std::string, SessionPtr>& sessionsByKey() const { return sessionsByKey_; }

    /// Takes the session out under both its keys and withdraws whatever still waits on it, which may start the next
    /// job of a queue. The session ends with its last pointer.
    void removeSession(const std::string& sessionKey) {
        const auto removed = sessionsByKey_.extract(sessionKey);
        if (!removed) return;
        const SessionPtr& session = removed.mapped();
        std::erase_if(sessionsByProductKey_, [&](const auto& entry) { return entry.second.lock() == session; });
        withdrawPendingWork(session);
    }

    /// The session can still be found by its native key.
    void removeSessionByProductKey(const std::string& productKey) { sessionsByProductKey_.erase(productKey); }

    /// Drops every session without sending anything; the reset of all data empties the queues and dialogs itself.
    void resetAllSessions() {
        sessionsByProductKey_.clear();
        sessionsByKey_.clear();
        closing = false;
    }

protected:
    template <typename Predicate>
    bool anySession(Predicate predicate) const {
        for (const auto& [key, session] : sessionsByKey_) {
            if (predicate(*session)) return true;
        }
        return false;
    }

private:
    std::map<std::string, SessionPtr> sessionsByKey_;
    std::map<std::string, std::weak_ptr<SessionType>> sessionsByProductKey_;
};

}  // namespace orvane::Pellworth
