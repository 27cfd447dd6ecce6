#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/vo/InputDownloadRequest.h"
#include "core/vo/SessionQueueJob.h"
#include "installer/SessionRequest.h"
#include "ui/ProxyDialogueVo.h"

namespace orvane::Pellworth {

class DownloadableFile;
struct PopupRequestVo;

/// The state of one job queue; only SessionJobQueueCmds changes it.
struct SessionJobQueue {
    std::optional<SessionQueueJob> currentJob;
    std::deque<SessionQueueJob> waitingJobs;
};

/// The panel's own native sessions, and all work that waits: queued jobs, open pop-ups, launch-time requests.
class GlobalSessionData {
public:
    /// Whether the key is that of one of the five sessions below. An empty key matches one that is not open.
    bool isKnownSessionKey(const std::string& key) const;

    /// The key of `updateSession`, which is opened on demand; empty when that fails.
    std::string getUpdateSessionId();
    /// Closes `updateSession` if it is open.
    void closePendingNativeSession();

    /// Drops the waiting work, except for the launch-time requests, and closes the native sessions.
    void reset();

    /// Runs the downloads of the catalogue, the icons and the update descriptions.
    SessionRequest downloadSession;
    /// Lends its folder to the icons and the recommending products.
    SessionRequest iconsSession;
    SessionRequest contextSession;
    SessionRequest updateSession{.kind = SessionRequest::Kind::Update};
    /// Runs the state machine's own jobs.
    SessionRequest workflowSession;

    // The last download of each kind.
    std::shared_ptr<DownloadableFile> catalogueDownload;
    std::shared_ptr<DownloadableFile> iconsDownload;
    std::shared_ptr<DownloadableFile> contextDownload;

    std::map<QueueType, SessionJobQueue> jobQueues;
    std::vector<InputDownloadRequest> inputDownloadRequests;
    /// The pop-ups that wait for their turn or for their answer, by context.
    std::map<std::string, std::shared_ptr<PopupRequestVo>> pendingPopups;
    /// The key of the product that the header bar follows, or last followed.
    std::string headerBarProductKey;
    ProxyDialogueVo proxyDialogue;
};

}  // namespace orvane::Pellworth
