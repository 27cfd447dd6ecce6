#pragma once

#include "sandbox/container/Peer.h"

namespace sandbox {

class Container;

/// The container's alerts and error dialogs. One stays open until it is answered here; the request that showed it,
/// "ShowAlert" or "ShowAlertWithList", is in the transcript.
class Alerts final : public Peer {
public:
    enum class Button { Ok, Cancel, Tertiary, Link };

    explicit Alerts(Container& container) : container_(container) {}

    std::optional<std::string> receive(const Message& message) override;

    /// Answers a modal dialog or a light alert.
    void press(const Message& alert, Button button) const;
    // The two links of a floating dialog.
    void followHeaderLink(const Message& dialog) const { press(dialog, Button::Ok); }
    void followMessageLink(const Message& dialog) const;

private:
    void relayClick(const XMLNodePtr& applet) const;

    Container& container_;
};

}  // namespace sandbox
