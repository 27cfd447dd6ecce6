#include "core/commands/sessions/SessionJobQueueCmds.h"

#include <utility>

#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"SessionJobQueueCmds"};

enum class Handler { Add, Remove, Complete };

SessionJobQueue& queueOf(QueueType type) {
    return globalSession().sessionData.jobQueues[type];
}

/// The job's command runs inside this call, and may change or destroy the queue.
void startNextJob(SessionJobQueue& queue) {
    // Nobody would ever complete a job whose subject has gone.
    while (!queue.waitingJobs.empty() && queue.waitingJobs.front().signal.expired()) queue.waitingJobs.pop_front();
    if (queue.waitingJobs.empty()) return log.info("no more waiting jobs in SessionJobQueue.");

    queue.currentJob = std::move(queue.waitingJobs.front());
    queue.waitingJobs.pop_front();
    queue.currentJob->signal.send();
}

void addJob(const SessionQueueJob& job) {
    log.trace("ADD_JOB_IN_SESSION_QUEUE command received for queue type: %d", job.queueType);
    SessionJobQueue& queue = queueOf(job.queueType);
    queue.waitingJobs.push_back(job);
    if (!queue.currentJob) startNextJob(queue);
}

void removeJob(SessionQueueJob job) {
    log.trace("REMOVE_JOB_FROM_SESSION_QUEUE command received for queue type: %d", job.queueType);
    SessionJobQueue& queue = queueOf(job.queueType);
    if (queue.currentJob == job) return sendNotification(kSessionQueueJobComplete, job.queueType);
    std::erase(queue.waitingJobs, job);
}

void jobComplete(QueueType type) {
    log.trace("SESSION_QUEUE_JOB_COMPLETE_NOTIFICATION command received for queue type: %d", type);
    SessionJobQueue& queue = queueOf(type);
    queue.currentJob.reset();
    startNextJob(queue);
}

}  // namespace

SessionJobQueueCmds::SessionJobQueueCmds()
    : BaseCommand({{kAddJobInSessionQueue, Handler::Add},
                   {kRemoveJobFromSessionQueue, Handler::Remove},
                   {kSessionQueueJobComplete, Handler::Complete}}) {}

void SessionJobQueueCmds::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Add: return addJob(notification.body<SessionQueueJob>());
        case Handler::Remove: return removeJob(notification.body<SessionQueueJob>());
        case Handler::Complete: return jobComplete(notification.body<QueueType>());
    }
}

}  // namespace orvane::Pellworth
