#include "updates/commands/session/InitUpdateSessionCommand.h"

#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "core/Notifications.h"
#include "core/vo/SessionRequestVo.h"
#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"InitUpdateSessionCommand"};

template <typename Registry>
bool isClosing(const Registry& registry) {
    if (registry.closing) log.info("Workflow is getting closed. So, no need to init the workflow");
    return registry.closing;
}

/// Without a native session there is no run to retry, so the product goes back to what it was.
void abandonStart(const SessionRequestVo& request) {
    ProductSessionData& product = *request.product;
    sendNotification(kHandleUpdateError);
    product.currentSession.reset();
    if (request.updateAfterInstall) {
        return sendNotification(request.completionSignal, {.parentSession = request.parentSession.lock()});
    }
    product.isBusy = false;
    product.updatePending = false;
    product.isUpdateOperation = false;
    product.refreshProductMode(/*notify=*/true);
}

/// Opens the session's native session and files it; false when the layer has none to give.
template <typename Registry>
bool open(Registry& registry, const typename Registry::SessionPtr& session, const SessionRequestVo& request) {
    if (!VostrelIL::getInstance().createSession(session->nativeSession)) {
        abandonStart(request);
        return false;
    }
    registry.addSession(session->nativeSession.sessionKey, session);
    registry.addSessionByProductKey(request.product->key, session);
    sendNotification(kSessionStart);
    return true;
}

/// Only one that an error has stopped gives way to the update.
void dropUninstallSession(ProductSessionData& product) {
    const auto session = productSessions().getSessionByProductKey(product.key);
    if (session && (session->runStatus == RunStatus::Running || session->isClosing())) return;
    product.isBusy = false;
    if (session) {
        sendNotification(kCloseWQDSession, *session);
        productSessions().removeSession(session->nativeSession.sessionKey);
    }
    product.uninstallRequested = false;
}

/// An update that failed after an installation stays filed for a retry. Left beside a new session, its close would
/// declare the product idle.
void dropFailedUpdateSession(const ProductSessionData& product) {
    const auto session = updateSessions().getSessionByProductKey(product.key);
    if (!session) return;
    VostrelIL::getInstance().closeSessionSync(session->nativeSession.sessionKey);
    updateSessions().removeSession(session->nativeSession.sessionKey);
}

void startUpdateSession(const SessionRequestVo& request) {
    ProductSessionData& product = *request.product;
    if (product.uninstallRequested) dropUninstallSession(product);
    const bool occupied = product.isBusy || productSessions().getSessionByProductKey(product.key);
    if ((occupied && !request.updateAfterInstall) || product.updateCompleted) {
        return log.info("Product updates are either already installed or update workflow is already going on - %s",
                        product.definition->displayName);
    }
    product.previousVersionRequested = false;
    if (isClosing(updateSessions())) return;

    dropFailedUpdateSession(product);
    product.isBusy = true;
    const auto session = std::make_shared<SingleUpdateSession>(request.product);
    session->start = request;
    if (product.updatePending || request.updateAfterInstall) session->requestContext = request.requestContext;
    product.currentSession = session;
    if (open(updateSessions(), session, request)) session->sendEvent(kExecuteKTRUpdateWorkflow);
}

bool canStartQDUpdate(const ProductSessionData& product) {
    const bool atWork = product.isBusy && !product.hasViewMode(ViewModeId::Error);
    if (atWork || (!product.previousVersionRequested && product.justInstalled && !product.isUpdateAvailable())) {
        log.warn("Product is either already installed or product workflow is already going on %s ",
                 product.definition->displayName);
        return false;
    }
    if (!product.preferences) {
        log.warn("Localized Product or preferences is null. May be no best language is available for this product");
        return false;
    }
    return !isClosing(productSessions());
}

void startQDUpdate(const SessionRequestVo& request) {
    ProductSessionData& product = *request.product;
    if (!canStartQDUpdate(product)) return;
    if (const auto stopped = productSessions().getSessionByProductKey(product.key);
        product.isBusy && stopped && stopped->runStatus != RunStatus::Running) {
        return sendNotification(kHandleQDErrorRetry, *stopped);
    }
    if (allSessions().hasSession(product)) return;

    product.isBusy = true;
    product.justInstalled = false;
    const auto session = std::make_shared<SingleProductSession>(request.product, QDWorkflowType::QD_UPDATE_WORKFLOW);
    product.currentSession = session;
    session->resetSessionForRetry();
    if (!product.isHighestVersionNotNewApp()) session->previousVersionListed = product.previousVersionRequested;
    session->appUpdate = product.replacesInstalledVersion;
    if (product.updatePending || session->appUpdate || session->previousVersionListed) {
        session->requestContext = request.requestContext;
    }
    if (open(productSessions(), session, request)) sendNotification(kExecuteQDProductStateMachine, *session);
}

}  // namespace

InitUpdateSessionCommand::InitUpdateSessionCommand() : BaseCommand(kInitKTRUpdateSession) {}

void InitUpdateSessionCommand::execute(const Notification& notification) {
    log.trace("InitUpdateSessionCommand command received.");
    const auto& request = notification.body<SessionRequestVo>();
    if (!request.product) return log.error("Couldn't get ProductSessionData instance!");

    request.product->expandProductSection();
    request.product->isQDInstallerProduct() ? startQDUpdate(request) : startUpdateSession(request);
}

}  // namespace orvane::Pellworth
