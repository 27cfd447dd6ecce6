#include "updates/commands/session/UpdateSessionSteps.h"

#include <cstdlib>
#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/SessionNotificationVo.h"
#include "installer/VostrelIL.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "sessions/Withdrawal.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

using enum UpdateState;

bool holdsOperationSlot(SingleUpdateSession& session) {
    const auto& running = globalSession().sessionData.jobQueues[QueueType::Operation].currentJob;
    if (!running) return false;
    return running->signal.isAbout(session.shared()) ||
           (session.start.updateAfterInstall && running->signal.isAbout(session.start.parentSession));
}

bool holdsDeploymentLock(const SingleUpdateSession& session) {
    return session.state == START_INSTALL || session.state == INSTALLING || session.state == CANCEL_INSTALL;
}

bool parentHasUpdatesAfterInstall(const SingleUpdateSession& session) {
    const auto parent = session.start.parentSession.lock();
    return parent && parent->hasUpdatesAfterInstall();
}

bool isProductInstallMode() {
    return commandLine().launchMode() == LaunchMode::JuvProductInstall;
}

}  // namespace

std::shared_ptr<SingleUpdateSession> sessionOf(const SessionNotificationVo& event, const Logger& log) {
    auto session = event.session.lock();
    if (!session) log.warn("Notification Data is NULL!");
    return session;
}

bool errorInProgressData(const XMLParser& output) {
    return output.text("//output/result") != "success";
}

std::uint64_t progressNumber(const std::string& text) {
    return std::strtoull(text.c_str(), nullptr, /*base=*/0);
}

void sendUpdateAnalytics(SingleUpdateSession& session, AnalyticsEventVo event) {
    event.updateSession = session.shared();
    sendAnalytics(std::move(event));
}

void leaveQueues(SingleUpdateSession& session) {
    sendNotification(kRemoveJobFromSessionQueue, session.queueJob(QueueType::UpdateDownload));
    if (holdsOperationSlot(session)) VostrelIL::getInstance().sendMessageSync("closeUpdaterCore");
    sendNotification(kRemoveJobFromSessionQueue, session.queueJob(QueueType::Operation));
}

void abandonInstallation(SingleUpdateSession& session) {
    session.errorShown = false;
    sendNotification(kCancelCurrentUpdateInstall, session);
    session.moveTo(CANCEL_INSTALL);
}

void finishCancel(SingleUpdateSession& session) {
    leaveQueues(session);
    session.continueIn(CLOSE_SESSION);
}

void stopWork(SingleUpdateSession& session) {
    withdrawOpenQuestions(session.shared());
    if (holdsDeploymentLock(session)) sendNotification(kReleaseUpdateDeployLock, session);
    leaveQueues(session);
}

bool reportFailureToParent(const SingleUpdateSession& session) {
    const bool handled = parentHasUpdatesAfterInstall(session) || isProductInstallMode();
    sendNotification(session.start.completionSignal,
                     {.parentSession = session.start.parentSession.lock(), .updateFinished = handled});
    return handled;
}

void awaitUserDecision(SingleUpdateSession& session) {
    session.reset();
    session.runFlag = UpdateRunFlag::ErrorShown;
    session.start = {};
}

void failUpdate(SingleUpdateSession& session, BaseErrorVo& error, const std::string& errorType,
                const std::string& errorCode) {
    ProductSessionData& product = *session.productData;
    const bool afterInstall = session.start.updateAfterInstall;
    const bool parentAnswersForIt = afterInstall && parentHasUpdatesAfterInstall(session);

    session.runFlag = UpdateRunFlag::ErrorShown;
    if (!afterInstall) product.showError(error);
    stopWork(session);
    if (afterInstall && !reportFailureToParent(session)) {
        SingleUpdateSession::getUpdateErrorText(error);
        product.showError(error);
    }
    if (!parentAnswersForIt) {
        sendUpdateAnalytics(session,
                            {.eventCode = "ZELM_APPS_UPDATE_FAIL", .errorType = errorType, .errorCode = errorCode});
    }
    awaitUserDecision(session);
}

}  // namespace orvane::Pellworth
