#pragma once

#include <atomic>

#include "sandbox/container/Peer.h"

namespace sandbox {

/// The container's core and its window: applets, tabs, dialogs, controls and settings.
///
/// Most requests have one fixed answer. A test reads them from the transcript, and changes an answer with
/// Container::replaceReply.
class ContainerServices final : public Peer {
public:
    std::optional<std::string> receive(const Message& message) override;

    std::atomic<bool> panelHidden = false;
    // As the module last set them.
    std::atomic<bool> quitEnabled = true;
    std::atomic<bool> signOutEnabled = true;
};

}  // namespace sandbox
