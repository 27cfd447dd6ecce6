#pragma once

#include <atomic>

#include "sandbox/container/Peer.h"

namespace sandbox {

class SetupSupervisor;

/// "ElevationManager_CoreExt". It starts the set-up processes, with the rights that the sandbox has.
class ElevationExtension final : public Peer {
public:
    explicit ElevationExtension(SetupSupervisor& setup) : setup_(setup) {}

    std::optional<std::string> receive(const Message& message) override;
    bool settle() override;

    /// The user says no to every prompt for administrator rights.
    std::atomic<bool> refused = false;

private:
    SetupSupervisor& setup_;
};

}  // namespace sandbox
