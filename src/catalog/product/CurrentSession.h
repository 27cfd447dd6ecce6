#pragma once

#include <memory>

namespace orvane::Pellworth {

class SingleProductSession;
class SingleUpdateSession;

/// The product session or update session that works on a product, if any. The registries own the sessions.
class CurrentSession {
public:
    CurrentSession() = default;
    // Implicit, so that a session is made current by assigning it.
    // NOLINTBEGIN(google-explicit-constructor)
    CurrentSession(const std::shared_ptr<SingleProductSession>& session) : productSession_(session) {}
    CurrentSession(const std::shared_ptr<SingleUpdateSession>& session) : updateSession_(session) {}
    // NOLINTEND(google-explicit-constructor)

    std::shared_ptr<SingleProductSession> productSession() const { return productSession_.lock(); }
    std::shared_ptr<SingleUpdateSession> updateSession() const { return updateSession_.lock(); }
    explicit operator bool() const { return !productSession_.expired() || !updateSession_.expired(); }
    void reset() { *this = {}; }

private:
    std::weak_ptr<SingleProductSession> productSession_;
    std::weak_ptr<SingleUpdateSession> updateSession_;
};

}  // namespace orvane::Pellworth
