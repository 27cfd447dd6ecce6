#pragma once

#include <atomic>

#include "sandbox/container/Peer.h"

namespace sandbox {

/// "ElevationManager_CoreExt". It starts real processes, with the rights that the sandbox has.
class ElevationExtension final : public Peer {
public:
    std::optional<std::string> receive(const Message& message) override;

    /// The user says no to every prompt for administrator rights.
    std::atomic<bool> refused = false;
};

}  // namespace sandbox
