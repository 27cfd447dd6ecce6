#pragma once

#include <memory>
#include <string>

namespace orvane::Pellworth {

class SingleUpdateSession;

/// The body of the update sessions' signals.
struct SessionNotificationVo {
    /// Weak, because a queue job or a pop-up may keep this record for longer than the session lives.
    std::weak_ptr<SingleUpdateSession> session;
    /// The interface layer's document, for the signals that report one.
    std::string text;
};

}  // namespace orvane::Pellworth
