#pragma once

#include "sandbox/container/Peer.h"

namespace sandbox {

class Container;

/// The extensions and panels that only listen: analytics, desktop and tray notifications, the add-on store and the
/// neighbouring panels. They insist on a document; what they were told is in the transcript.
class Recipients final : public Peer {
public:
    explicit Recipients(Container& container) : container_(container) {}

    std::optional<std::string> receive(const Message& message) override;

private:
    Container& container_;
};

}  // namespace sandbox
