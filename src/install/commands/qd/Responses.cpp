// The messages of the set-up process: which session each is for, and what its responses lead to.

#include <algorithm>
#include <array>

#include "catalog/container/ProductsContainer.h"
#include "install/commands/qd/QDMachine.h"
#include "sessions/ProductsSessionProxy.h"

namespace orvane::Pellworth::qd {
namespace {

bool isExpected(std::string_view handler, const SingleProductSession& session,
                std::initializer_list<QDSessionState> states) {
    const bool expected = std::ranges::count(states, session.qdState()) > 0;
    if (!expected) logWrongState(handler, session);
    return expected;
}

bool succeeded(std::string_view handler, const SetupMessage& response, LogLevel level = LogLevel::Warn) {
    if (!response.succeeded) log.write(level, "%s: Failed with error = %s!", handler, response.errorCodeText);
    return response.succeeded;
}

void handleCreateTVBSessionResponse(SingleProductSession& session, const SetupMessage& response) {
    constexpr std::string_view kName = "handleCreateTVBSessionResponse";
    if (!isExpected(kName, session, {QD_CREATING_TVB_SESSION_STATE, QD_CREATING_TVB_SESSION_STATE_FOR_REPAIR})) return;

    if (succeeded(kName, response, LogLevel::Error)) {
        session.tvbSessionId = response.sessionId;
        if (!session.tvbSessionId.empty()) return sendNotification(kExecuteQDProductStateMachine, session);
        log.error("handleCreateTVBSessionResponse: Couldnt retrieve session id in response!");
    }
    if (isRepairing(session)) return resumeIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);
    raiseSetupMessageError(session, response);
}

void showOperationStarted(const SingleProductSession& session) {
    const ProductPtr& product = session.productData;
    if (!isUninstall(session)) return product->setProgressPercent(0, /*cancelEnabled=*/true, /*updateHeader=*/true);
    if (!session.appUpdate) return product->setUninstallProgressPercent(0);
    // The older version is listed under its highest patch.
    catalogProducts().getHighestAvailablePatchVersion(product)->setUninstallProgressPercent(kUnknownPercent);
}

void handleProductResponse(std::string_view handler, SingleProductSession& session, const SetupMessage& response) {
    if (!isExpected(handler, session, {QD_START_PRODUCT_OPERATIONS_STATE})) return;
    if (!hasOwnSessionId(handler, session, response)) return;

    if (succeeded(handler, response)) {
        showOperationStarted(session);
        session.setQDState(QD_PERFORMING_PRODUCT_OPERATIONS_STATE);
    } else if (response.errorCode == SetupCode::kAlreadyComplete) {
        resumeIn(session, QD_PRODUCT_OPERATIONS_COMPLETE_STATE);
    } else {
        raiseSetupMessageError(session, response);
    }
}

void handleInstallProductResponse(SingleProductSession& session, const SetupMessage& response) {
    handleProductResponse("handleInstallProductResponse", session, response);
}

void handleUninstallProductResponse(SingleProductSession& session, const SetupMessage& response) {
    handleProductResponse("handleUninstallProductResponse", session, response);
}

void handleRepairProductResponse(SingleProductSession& session, const SetupMessage& response) {
    constexpr std::string_view kName = "handleRepairProductResponse";
    const bool started = isExpected(kName, session, {QD_PRODUCT_INSTALL_REPAIR_STATE}) &&
                         hasOwnSessionId(kName, session, response) && succeeded(kName, response);
    if (started) return session.setQDState(QD_REPAIRING_PRODUCT_INSTALL_STATE);
    resumeIn(session, QD_TERMINATE_TVB_SESSION_STATE_FOR_REPAIR);
}

/// After an accepted retry or cancel, progress messages tell the rest.
void handleControlProgressResponse(SingleProductSession& session, const SetupMessage& response) {
    constexpr std::string_view kName = "handleControlProgressResponse";
    if (!isExpected(kName, session,
                    {QD_PERFORMING_PRODUCT_OPERATIONS_STATE, QD_PRODUCT_OPERATIONS_CANCELING_STATE,
                     QD_REPAIRING_PRODUCT_INSTALL_STATE})) {
        return;
    }
    if (!hasOwnSessionId(kName, session, response) || succeeded(kName, response)) return;

    if (session.qdState() == QD_PERFORMING_PRODUCT_OPERATIONS_STATE) return raiseSetupMessageError(session, response);
    resumeIn(session,
             isRepairing(session) ? QD_TERMINATE_TVB_SESSION_STATE_FOR_REPAIR : QD_TERMINATE_TVB_SESSION_STATE);
}

void handleTerminateTVBSessionResponse(SingleProductSession& session, const SetupMessage& response) {
    constexpr std::string_view kName = "handleTerminateTVBSessionResponse";
    if (!isExpected(kName, session, {QD_TERMINATING_TVB_SESSION_STATE, QD_TERMINATING_TVB_SESSION_STATE_FOR_REPAIR})) {
        return;
    }
    const bool terminated = hasOwnSessionId(kName, session, response) && succeeded(kName, response);
    session.tvbSessionId.clear();
    if (terminated) return sendNotification(kExecuteQDProductStateMachine, session);
    resumeIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);
}

struct MessageHandler {
    std::string_view name;
    void (*handle)(SingleProductSession&, const SetupMessage&);
};

constexpr auto kHandlers = std::to_array<MessageHandler>({
    {"qdtvbCreateSessionResponse", handleCreateTVBSessionResponse},
    {"qdtvbInstallProductResponse", handleInstallProductResponse},
    {"qdtvbUnInstallProductResponse", handleUninstallProductResponse},
    {"qdtvbRepairProductResponse", handleRepairProductResponse},
    {"qdtvbControlProgressResponse", handleControlProgressResponse},
    {"qdtvbTerminateSessionResponse", handleTerminateTVBSessionResponse},
    {"qdtvbProgressCallback", handleQDTVBProgress},
    {QDSetupExecInterface::kSetupTerminated, handleSetupTerminated},
});

std::shared_ptr<SingleProductSession> findSession(std::uint32_t context) {
    for (const auto& [key, session] : productSessions().sessionsByKey()) {
        if (session->setupChannel && session->setupChannel->ownsContext(context)) return session;
    }
    return nullptr;
}

}  // namespace

void logWrongState(std::string_view handler, const SingleProductSession& session) {
    log.warn("%s: Ignoring message as we are in state %d !", handler, session.qdState());
}

bool hasOwnSessionId(std::string_view handler, const SingleProductSession& session, const SetupMessage& message) {
    const bool own = message.sessionId == session.tvbSessionId;
    if (!own) log.warn("%s: Incorrect SessionID!", handler);
    return own;
}

void handleSetupMessage(const std::string& text) {
    const XMLParser document = XMLParser::fromString(text);
    if (!document) return log.warn("handleSetupMessage: Message data is not valid XML!");

    const SetupMessage message(document);
    const auto session = findSession(message.context);
    if (!session) return log.warn("handleSetupMessage: Couldnt retrieve client context from Setup message data!");

    const auto* handler = std::ranges::find(kHandlers, message.name, &MessageHandler::name);
    if (handler == kHandlers.end()) return log.warn("handleSetupMessage: Unknown Message = %s", text);
    handler->handle(*session, message);
}

}  // namespace orvane::Pellworth::qd
