#pragma once

#include <mutex>
#include <set>
#include <string>

#include "sandbox/container/Peer.h"

namespace sandbox {

class Container;

/// Relays messages between the module and other applications.
class CommandCenter final : public Peer {
public:
    /// The channel of the application that relay() speaks for.
    static constexpr const char* kOtherApplication = "OtherApplication";

    explicit CommandCenter(Container& container) : container_(container) {}

    /// Posts a message from another application. False when the module has not registered for it.
    bool relay(const std::string& name, const std::string& xml = {});

    std::optional<std::string> receive(const Message& message) override;

private:
    Container& container_;
    std::mutex mutex_;
    std::set<std::string> registered_;
};

}  // namespace sandbox
