#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/product/ProductFwd.h"
#include "catalog/tracker/UpdatesInfo.h"
#include "core/vo/SessionRequestVo.h"
#include "framework/DeferredNotification.h"
#include "sessions/Session.h"
#include "sessions/SessionStates.h"

namespace orvane::Pellworth {

struct BaseErrorVo;
struct SessionNotificationVo;
class WqdArgs;

/// The states of an update session, in the order in which it passes them.
enum class UpdateState {
    ACQUIRE_ELEVATION = 2,
    CONFLICT_CHECK = 3,
    QUEUE_FOR_UPDATE = 0,
    UPDATE_QUEUED = 1,
    COLLECT_UPDATES = 4,
    QUEUE_FOR_DOWNLOAD = 5,
    DOWNLOAD_QUEUED = 6,
    START_DOWNLOAD = 7,
    DOWNLOADING = 8,
    CANCEL_DOWNLOAD = 9,
    ACQUIRE_DEPLOY_LOCK = 11,
    WAIT_INSTALL = 12,
    START_INSTALL = 13,
    INSTALLING = 14,
    CANCEL_INSTALL = 15,
    RELEASE_DEPLOY_LOCK = 16,
    CLOSE_SESSION = 18,
    CLOSING = 19,
};

enum class UpdateRunFlag { Running = 1, ErrorShown = 2, AutoRetrying = 4 };

struct UpdateProgress {
    /// Where the download's half of the bar ends and the installation's begins.
    static constexpr int kHalfway = 50;

    int percent = 0;
    std::uint64_t bytesDone = 0;
    std::uint64_t totalBytes = 0;
};

/// One run that downloads and installs the pending updates of one product version.
class SingleUpdateSession : public Session {
public:
    /// What stands for the current update's id once every update is done.
    static constexpr std::string_view kAllUpdatesDone = "ALL_UPDATES_DONE";

    /// Make it with make_shared. Collects the product's updates.
    explicit SingleUpdateSession(ProductPtr product);

    std::shared_ptr<SingleUpdateSession> shared() { return {shared_from_this(), this}; }

    /// Back to the start of the workflow, with the same updates.
    void reset();
    /// Rebuilds `updates` from the product's update data, each name's versions in ascending order.
    void collectUpdates();
    std::size_t updateCount() const { return updates.size(); }

    /// Null once every update is done.
    const UpdatesInfo* getCurrentDownloadUpdate() const { return updateAt(downloadIndex); }
    const UpdatesInfo* getCurrentInstallUpdate() const { return updateAt(installIndex); }
    std::string getCurrentDownloadUpdateRefId() const { return refIdAt(downloadIndex); }
    std::string getCurrentInstallUpdateRefId() const { return refIdAt(installIndex); }

    const UpdateProgress& computeDownloadProgress(std::uint64_t bytesOfCurrent);
    /// The overall percentage; it is not stored.
    int computeInstallProgress(int percentOfCurrent) const;

    /// Enters a state, as a session that runs.
    void moveTo(UpdateState next);
    /// The same, and has the update machine go on from there at once.
    void continueIn(UpdateState next);

    /// Sends the update machine an event about this session.
    void sendEvent(NotificationName<SessionNotificationVo> name);
    /// Such an event, to be sent later.
    DeferredNotification deferEvent(NotificationName<SessionNotificationVo> name);
    /// The session's job in the queue of operations or of downloads; its turn runs the update machine.
    SessionQueueJob queueJob(QueueType queue);

    WqdArgs getStartUpdateDownloadNativeArguments() const;
    WqdArgs getStartUpdateInstallNativeArguments() const;
    WqdArgs getContinueNativeArguments() const;
    /// Cancels a download or an installation.
    WqdArgs getCancelNativeArguments() const;
    /// Writes this product's conflicting processes to a file and returns its path, also when the write failed; empty
    /// when the check gave nothing for this product.
    std::string buildConflictingProcessesXml() const;

    /// Gives an error the texts of a failed update that followed an installation.
    static void getUpdateErrorText(BaseErrorVo& error);

    /// The request that started the session.
    SessionRequestVo start;
    UpdateState state = UpdateState::ACQUIRE_ELEVATION;
    ContinuationMode mode = ContinuationMode::Normal;
    UpdateRunFlag runFlag = UpdateRunFlag::Running;

    /// Copies, since a refresh replaces the tracker's records.
    std::vector<UpdatesInfo> updates;
    std::size_t downloadIndex = 0;
    std::size_t installIndex = 0;
    UpdateProgress progress;

    /// Reported with the session's analytics.
    std::string conflictDetail = "NA";
    /// The processes that block the installation.
    std::string conflictingProcessList;

private:
    const UpdatesInfo* updateAt(std::size_t index) const;
    std::string refIdAt(std::size_t index) const;
    std::uint64_t bytesBefore(std::size_t index) const;
    int halfPercentOf(std::uint64_t bytes) const;
};

}  // namespace orvane::Pellworth
