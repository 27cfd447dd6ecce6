#pragma once

#include <string_view>

#include "framework/Proxy.h"
#include "sessions/SessionRegistry.h"

namespace orvane::Pellworth {

class SingleProductSession;

/// The running product sessions.
class ProductsSessionProxy : public Proxy, public SessionRegistry<SingleProductSession> {
public:
    static constexpr std::string_view kProxyName = "ProductsSessionProxy";

    /// Whether a busy product's session runs; one that an error has stopped does not.
    bool isAnySessionRunning() const;
    /// Whether no session has a busy product or removes an older version.
    bool areAllSessionsIdle() const;
    /// The product keys of the sessions that are not being cancelled.
    std::vector<std::string> getActiveProductCodes() const;
};

ProductsSessionProxy& productSessions();

}  // namespace orvane::Pellworth
