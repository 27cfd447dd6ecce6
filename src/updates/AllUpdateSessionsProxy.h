#pragma once

#include <string_view>

#include "framework/Proxy.h"
#include "sessions/SessionRegistry.h"

namespace orvane::Pellworth {

class SingleUpdateSession;

/// The running update sessions.
class AllUpdateSessionsProxy : public Proxy, public SessionRegistry<SingleUpdateSession> {
public:
    static constexpr std::string_view kProxyName = "AllUpdateSessionsProxy";

    /// Whether a busy product's session runs; one that shows an error does not.
    bool isAnyUpdateSessionBusy() const;
    /// Whether no session has a busy product.
    bool areAllUpdateSessionsIdle() const;
};

AllUpdateSessionsProxy& updateSessions();

}  // namespace orvane::Pellworth
