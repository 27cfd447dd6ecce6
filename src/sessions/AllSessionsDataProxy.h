#pragma once

#include <string_view>

#include "framework/Proxy.h"

namespace orvane::Pellworth {

/// Answers whether the panel is busy, over product sessions, update sessions and update-all runs.
class AllSessionsDataProxy : public Proxy {
public:
    static constexpr std::string_view kProxyName = "AllSessionsDataProxy";

    // Each is set while an update-all run of its kind lives.
    bool updatingAllCurrentVersions = false;
    bool updatingAllPreviousVersions = false;
    bool updatingAllQDPatches = false;

    /// Whether a session or an update-all run is at work. A session that an error has stopped is not.
    bool isAnySessionBusy() const;
    /// Whether no session has a busy product, stopped or not. Update-all runs do not count.
    bool areAllSessionsIdle() const;
};

AllSessionsDataProxy& allSessions();

}  // namespace orvane::Pellworth
