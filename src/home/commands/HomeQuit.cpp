#include "home/commands/HomeQuit.h"

#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "host/VostrelBLManager.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionWalk.h"
#include "sessions/SingleProductSession.h"
#include "ui/events/ProductClicks.h"
#include "ui/popups/PendingPopups.h"
#include "ui/popups/PopupRequestVo.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/SingleUpdateSession.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};

/// A run that is past its questions and has not failed needs nobody, and finishes as usual.
bool isCancellable(const SingleProductSession& session) {
    const bool stopped = session.runStatus != RunStatus::Running;
    switch (session.getInstallerType()) {
        case InstallerType::PLOV:
        case InstallerType::MsiPackage:
        case InstallerType::ApplePackage:
            return stopped || session.state() <= ProductSessionState::CHECKING_FOR_CONFLICTING_PROCESSES;
        case InstallerType::QDPackage:
            return stopped || session.qdState() <= QDSessionState::QD_CHECKING_FOR_CONFLICTING_PROCESS_STATE;
        case InstallerType::None:
        case InstallerType::Application: break;
    }
    return false;
}

/// The two states in which an update waits for its turn have the lowest numbers, so they count too.
bool isCancellable(const SingleUpdateSession& session) {
    return session.runFlag != UpdateRunFlag::Running || session.state <= UpdateState::CONFLICT_CHECK;
}

template <typename SessionType>
void cancelSession(const SessionType& session) {
    ProductSessionData& product = *session.productData;
    if (hasOpenOperation(product) && product.source == RequestSource::kHomePanel && isCancellable(session)) {
        handleCancelClickAction(product);
    }
}

void dropShownPopup(const std::shared_ptr<PopupRequestVo>& popup) {
    // First, because the end of its job shows the next pop-up, and "HidePopup" closes whichever is open.
    moduleManager().sendToUI("HidePopup", {});
    moduleManager().container.enableQuit();
    if (globalSession().sessionData.pendingPopups.erase(popup->context) == 0) return;

    answerWhenDropped(*popup).send();
    sendNotification(kRemoveJobFromSessionQueue, popup->job());
}

}  // namespace

void handleQuitFromQMHome() {
    log.info("Inside handleQuitFromQMHome");
    if (allSessions().areAllSessionsIdle()) return log.trace("All apps sessions are already closed.");

    forEachSession(productSessions(), cancelSession<SingleProductSession>);
    forEachSession(updateSessions(), cancelSession<SingleUpdateSession>);
    // Those that wait behind it keep their turn: they belong to runs that go on, as the cancels above have withdrawn
    // the others.
    if (const auto popup = shownPopup(); popup && popup->isForHomePanel()) dropShownPopup(popup);
}

}  // namespace orvane::Pellworth
