#pragma once

#include <optional>
#include <string>

#include "sandbox/container/Message.h"

namespace sandbox {

/// Something in the container that the module sends messages to: a service, an extension or another applet.
class Peer {
public:
    Peer() = default;
    virtual ~Peer() = default;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Returns the reply, or nothing when the message is not for this peer.
    ///
    /// It runs on the module's sending thread, and on several at once, so a peer locks its own data. Long work goes to
    /// a thread from Container::newThread, and later answers through Container::post.
    virtual std::optional<std::string> receive(const Message& message) = 0;

    /// For work that runs on no thread of the container: waits until it is at rest, and returns whether there was any.
    virtual bool settle() { return false; }
};

}  // namespace sandbox
