// The requests to the set-up process, and what follows when one cannot be sent.

#include "catalog/container/ProductsContainer.h"
#include "install/commands/qd/QDMachine.h"

namespace orvane::Pellworth::qd {
namespace {

/// Returns the failure, if any; `writer` names the caller in the log.
std::optional<PanelErrorCode> send(std::string_view writer, SingleProductSession& session, SetupRequest request) {
    log.trace("Sending message to QD Setup : %s", request.textForLog());
    const auto failure = channelOf(session).sendMessageToSetup(std::move(request).complete());
    if (failure) log.warn("%s: sendMessageToSetup returned error = %d!", writer, *failure);
    return failure;
}

/// None when the catalogue lacks one of them.
std::optional<ProductList> findDependencies(const ProductSessionData& product) {
    const LocalizedProduct* languageSet = product.localizedProduct;
    if (languageSet == nullptr || languageSet->dependencies.size() != product.dependencies.size()) {
        log.error("startQDProductOperation: Looks like some dependency information is missing, erroring out!");
        return std::nullopt;
    }
    ProductList dependencies;
    for (const ProductId& id : product.dependencies) {
        if (dependencies.emplace_back(catalogProducts().getProductSession(id))) continue;
        log.error("startQDProductOperation: Dependency %s_%s ProductSessionData is not available, erroring out!",
                  id.code, id.version);
        return std::nullopt;
    }
    return dependencies;
}

/// They get deployment events of their own when the product is done.
void noteDependenciesToInstall(ProductSessionData& product, const ProductList& dependencies) {
    product.pendingEntries.clear();
    for (const ProductPtr& dependency : dependencies) {
        if (!dependency->installedOnMachine || dependency->isUpdateAvailable()) {
            product.pendingEntries.push_back(dependency);
        }
    }
}

void sendProductRequest(SingleProductSession& session, SetupRequest request) {
    if (const auto failure = send("startQDProductOperation", session, std::move(request))) {
        raiseSessionError(session, *failure);
    }
}

}  // namespace

void createQDTVBSession(SingleProductSession& session) {
    const auto failure = send("createQDTVBSession", session, SetupRequest::createSession());
    if (!failure) return;
    if (isRepairing(session)) return resumeIn(session, QD_CLOSE_PRODUCT_SESSION_STATE);
    raiseSessionError(session, *failure);
}

void terminateQDTVBSession(SingleProductSession& session) {
    if (!send("terminateQDTVBSession", session, SetupRequest::terminateSession(session))) return;
    session.tvbSessionId.clear();
    sendNotification(kExecuteQDProductStateMachine, session);
}

void startQDProductOperation(SingleProductSession& session) {
    if (isUninstall(session)) return sendProductRequest(session, SetupRequest::uninstallProduct(session));

    reportEvent(session, "ZELM_APPS_COUNT_KTR_INSTALLS");
    const auto dependencies = findDependencies(*session.productData);
    if (!dependencies) return raiseSetupMessageError(session, PanelErrorCode::DependencyMissing);
    noteDependenciesToInstall(*session.productData, *dependencies);
    sendProductRequest(session, SetupRequest::installProduct(session, *dependencies));
}

void startQDProductRepairOperation(SingleProductSession& session) {
    if (send("startQDProductRepairOperation", session, SetupRequest::repairProduct(session))) {
        resumeIn(session, QD_TERMINATE_TVB_SESSION_STATE_FOR_REPAIR);
    }
}

void controlProductOperation(SingleProductSession& session, ProgressAction action) {
    const auto failure = send("controlProductOperation", session, SetupRequest::controlProgress(session, action));
    if (!failure) return;
    // A process that has gone leaves nothing to cancel.
    if (action == ProgressAction::Cancel) {
        return resumeIn(session, isRepairing(session) ? QD_TERMINATING_TVB_SESSION_STATE_FOR_REPAIR
                                                      : QD_TERMINATING_TVB_SESSION_STATE);
    }
    raiseSessionError(session, *failure);
}

}  // namespace orvane::Pellworth::qd
