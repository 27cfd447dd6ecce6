#pragma once

#include <string>

#include "host/HostMessage.h"
#include "tarnwick/applet.h"

namespace orvane::Pellworth {

/// The module's copy of the `HostCallbacks`: the one way by which a message leaves for the container.
class ContainerCallbacks {
public:
    ContainerCallbacks() = default;
    explicit ContainerCallbacks(const HostCallbacks& callbacks) : send_(callbacks.send) {}

    /// Sends the message as it is addressed, without the business lock. The reply is empty when there is none.
    /// Requests that carry the user's profile or proxy credentials, either way, always go with `enableLog` false.
    std::string send(const HostMessage& message) const;

private:
    HostSendFn send_ = nullptr;
};

}  // namespace orvane::Pellworth
