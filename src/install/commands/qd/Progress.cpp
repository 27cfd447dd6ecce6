// The progress messages of a running operation.

#include <algorithm>

#include "install/commands/qd/QDMachine.h"
#include "sessions/ProductsSessionProxy.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth::qd {
namespace {

constexpr std::string_view kHandlerName = "handleQDTVBProgress";

/// The removal of an older version shows on the bar of the version that replaces it.
void showRemovalProgress(const SingleProductSession& removal, int percent) {
    const auto parent = productSessions().getSession(removal.parentSessionKey);
    if (!parent || parent->olderVersions.empty()) return;

    ProductSessionData& product = *parent->productData;
    const int step = parent->removalPercentPerVersion();
    const int shown = parent->removalStartPercent() + step * parent->olderVersionIndex + step * percent / 100;
    product.setProgressPercent(shown, /*cancelEnabled=*/false, /*updateHeader=*/false);
    product.updateHeaderBar(HeaderBarActivity::Removing, shown);
}

void showProgress(SingleProductSession& session, int percent) {
    if (session.removesOlderVersion()) return showRemovalProgress(session, percent);
    if (isUninstall(session)) return session.productData->setUninstallProgressPercent(percent);

    session.overallPercent = percent;
    const int shown = session.hasUpdatesAfterInstall() ? percent * session.removalStartPercent() / 100 : percent;
    session.productData->setProgressPercent(shown, /*cancelEnabled=*/true, /*updateHeader=*/true);
}

void handleAdvance(SingleProductSession& session, const SetupMessage& message) {
    if (session.qdState() != QD_PERFORMING_PRODUCT_OPERATIONS_STATE) return logWrongState(kHandlerName, session);
    if (session.runStatus != RunStatus::Running) return log.warn("Ignoring progress message as we are in error state!");

    showProgress(session, std::clamp(StringUtils::stringToInt(message.overallPercentText), 0, 100));
    sendProgressAnalytics(session, message);
}

void handleComplete(SingleProductSession& session, const SetupMessage& message) {
    switch (session.qdState()) {
        case QD_PERFORMING_PRODUCT_OPERATIONS_STATE:
            sendProgressAnalytics(session, message);
            return resumeIn(session, QD_PRODUCT_OPERATIONS_COMPLETE_STATE);
        case QD_PRODUCT_OPERATIONS_CANCELING_STATE: return resumeIn(session, QD_TERMINATE_TVB_SESSION_STATE);
        case QD_REPAIRING_PRODUCT_INSTALL_STATE: return resumeIn(session, QD_TERMINATE_TVB_SESSION_STATE_FOR_REPAIR);
        default: return logWrongState(kHandlerName, session);
    }
}

void handleEnded(SingleProductSession& session) {
    if (isRepairing(session)) return resumeIn(session, QD_TERMINATE_TVB_SESSION_STATE_FOR_REPAIR);
    session.lastProgressType = QDProgressType::Ended;
    resumeIn(session, QD_TERMINATE_TVB_SESSION_STATE);
}

void handleError(SingleProductSession& session, const SetupMessage& message) {
    if (session.qdState() == QD_PRODUCT_OPERATIONS_CANCELING_STATE) {
        return log.info("Ignoring error message as user has already canceled the session!");
    }
    if (session.runStatus != RunStatus::Running) {
        return log.warn("Ignoring progress message as we are in error retry state!");
    }
    if (isRepairing(session)) return resumeIn(session, QD_TERMINATE_TVB_SESSION_STATE_FOR_REPAIR);
    if (message.progressType == QDProgressType::FatalError) return raiseSetupMessageError(session, message);

    session.lastProgressType = QDProgressType::RecoverableError;
    raiseSessionError(session, message);
}

bool isTerminating(const SingleProductSession& session) {
    return session.qdState() == QD_TERMINATING_TVB_SESSION_STATE ||
           session.qdState() == QD_TERMINATING_TVB_SESSION_STATE_FOR_REPAIR;
}

}  // namespace

void handleQDTVBProgress(SingleProductSession& session, const SetupMessage& message) {
    if (!hasOwnSessionId(kHandlerName, session, message)) return;
    // What the operation still reports must not reopen a run whose outcome is settled.
    if (isTerminating(session)) return logWrongState(kHandlerName, session);

    switch (message.errorCode == SetupCode::kAlreadyComplete ? QDProgressType::Complete : message.progressType) {
        case QDProgressType::Progress: return handleAdvance(session, message);
        case QDProgressType::Complete: return handleComplete(session, message);
        case QDProgressType::Ended: return handleEnded(session);
        case QDProgressType::FatalError:
        case QDProgressType::RecoverableError: return handleError(session, message);
        default: session.lastProgressType = message.progressType;
    }
}

}  // namespace orvane::Pellworth::qd
