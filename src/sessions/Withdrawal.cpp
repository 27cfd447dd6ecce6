/*
 * Cuts a session off from what still refers to it: global pointers, pop-ups, the proxy dialogue,
 * the conflicting-process check and the queues. withdrawOpenQuestions ends only the questions and
 * that check, and leaves the session's own queue jobs in place; withdrawPendingWork does the
 * whole. The notifications sent on the way may start other jobs, so collections are copied before
 * they are walked.
 */
#include "sessions/Withdrawal.h"

#include <vector>

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "sessions/SingleProductSession.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "ui/popups/PendingPopups.h"
#include "ui/popups/PopupRequestVo.h"
#include "updates/SingleUpdateSession.h"

namespace orvane::Pellworth {
namespace {

void withdrawPopups(const std::shared_ptr<Session>& session) {
    GlobalSessionData& data = globalSession().sessionData;
    // The walk goes over a copy because the loop erases from the original.
    const auto popups = data.pendingPopups;
    for (const auto& [context, popup] : popups) {
        if (!popup->isAbout(session)) continue;
        popup->disarm();
        // Nothing takes a pop-up off the screen, so the next one must still wait for this one's answer.
        if (popup == shownPopup()) continue;
        // The entry is gone before the notification, so whatever that starts no longer finds this
        // pop-up filed.
        data.pendingPopups.erase(context);
        sendNotification(kRemoveJobFromSessionQueue, popup->job());
    }
}

void withdrawProxyDialogue(const std::shared_ptr<Session>& session) {
    ProxyDialogueVo& dialogue = globalSession().sessionData.proxyDialogue;
    if (dialogue.continueNotification.isAbout(session) || dialogue.cancelNotification.isAbout(session))
        dialogue.reset();
}

void forgetSession(const std::shared_ptr<Session>& session) {
    if (globalData().pendingProductSession.lock() == session) globalData().pendingProductSession.reset();
    std::erase(globalData().conflictCheckRequests, session->requestContext.pendingAnalyticsEvent);

    CurrentSession& current = session->productData->currentSession;
    // The product may already point to another session, which must stay.
    if (current.productSession() == session || current.updateSession() == session) current.reset();
}

/// Waiting jobs go first, so that releasing a running one cannot start another of the same session.
void withdrawQueueJobs(const std::shared_ptr<Session>& session) {
    std::vector<SessionQueueJob> jobs;
    for (const auto& [type, queue] : globalSession().sessionData.jobQueues) {
        for (const SessionQueueJob& job : queue.waitingJobs) {
            // Inserting at the front keeps waiting jobs ahead of running ones across all queues:
            // waiting A and B with running R give B, A, R.
            if (job.signal.isAbout(session)) jobs.insert(jobs.begin(), job);
        }
        if (queue.currentJob && queue.currentJob->signal.isAbout(session)) jobs.push_back(*queue.currentJob);
    }
    for (SessionQueueJob& job : jobs) sendNotification(kRemoveJobFromSessionQueue, job);
}

}  // namespace

void withdrawOpenQuestions(const std::shared_ptr<Session>& session) {
    withdrawPopups(session);
    withdrawProxyDialogue(session);
    conflictingProcessSessions().endCheck(session->requestContext);
}

void withdrawPendingWork(const std::shared_ptr<Session>& session) {
    // The pointers go first, so that code run by the later notifications does not find this
    // session as the product's current one.
    forgetSession(session);
    withdrawOpenQuestions(session);
    withdrawQueueJobs(session);
}

}  // namespace orvane::Pellworth
