#include "updates/commands/session/UpdateSessionMiscCommands.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "home/HomePanelStatus.h"
#include "host/VostrelBLManager.h"
#include "installer/VostrelIL.h"
#include "sessions/Notifications.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/commands/session/UpdateSessionSteps.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateSessionMiscCommands"};

enum class Handler { AcquireElevation, CancelAll, Close, UpdateAll };

void handleElevationFailure(SingleUpdateSession& session, const XMLParser& reply) {
    log.warn("Failed to launch VPK helper!");
    if (reply.text("//output/errorType") == HomePanelStatus::kAdminPrivilegeFailed) {
        reportOutcomeToQMHome(*session.productData, HomePanelStatus::kAdminPrivilegeFailed);
        return session.sendEvent(kUpdateSessionCancel);
    }

    // The error handling finds the session by its key, so even a silent extension must yield a document.
    XMLNodePtr output = reply.getNodeForXQuery("/output");
    if (!output) output = XMLNodePtr::createNodeWithNameAndValue("output");
    sendNotification(kHandleUpdateError,
                     output.add("SessionKey", session.nativeSession.sessionKey).getXMLStringOfNode());
}

void acquireElevationToUpdate(SingleUpdateSession& session) {
    log.trace("ACQUIRE_ELEVATION_TO_UPDATE_SIGNAL command received.");
    const ProductSessionData& product = *session.productData;
    const XMLParser reply = moduleManager().elevation.requestLaunchHelper(
        {.shouldShowPrompt = !product.isUpdateOperation,
         .ignoreSelfService = product.isUpdateOperation && product.isHiddenProduct()});
    if (!ElevationClient::succeeded(reply)) return handleElevationFailure(session, reply);
    session.continueIn(UpdateState::CONFLICT_CHECK);
}

void closeUpdateSession(const SingleUpdateSession& session) {
    log.trace("CLOSE_UPDATE_SESSION command received.");
    VostrelIL::getInstance().closeSessionAsync(session.nativeSession.sessionKey);
}

void updateAll() {
    ProductList products = catalogProducts().getProductsWithUpdates(/*includeHiddenDependencies=*/false);
    std::erase_if(products, [](const ProductPtr& product) {
        return product->isBusy || (product->updateCompleted && !product->replacesInstalledVersion);
    });
    if (products.empty()) return log.info("No product has available pending updates");
    if (!ElevationClient::succeeded(moduleManager().elevation.requestLaunchHelper())) {
        return log.warn("Failed to launch VPK helper for update all!");
    }

    for (const ProductPtr& product : products) {
        if (product->isQDInstallerProduct() && catalogProducts().isPatchOfOtherQDVersion(*product)) continue;
        if (product->replacesInstalledVersion) {
            product->source = RequestSource::kPanel;
            sendNotification(kInitDownloadWorkflow, *product);
        } else {
            sendNotification(kInitKTRUpdateSession, {.product = product});
        }
    }
}

void updateQuitButtonYes() {
    for (const std::string& key : updateSessions().getSessionKeys()) {
        const auto session = updateSessions().getSession(key);
        if (!session || !session->productData->isBusy) continue;
        session->mode = ContinuationMode::StopRequested;
        session->sendEvent(kExecuteUpdateSessionStateWorker);
    }
}

}  // namespace

UpdateSessionMiscCommands::UpdateSessionMiscCommands()
    : BaseCommand({{kAcquireElevationToUpdate, Handler::AcquireElevation},
                   {kUpdateQuitButtonYes, Handler::CancelAll},
                   {kCloseUpdateSession, Handler::Close},
                   {kUpdateAll, Handler::UpdateAll}}) {}

void UpdateSessionMiscCommands::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::AcquireElevation: return acquireElevationToUpdate(notification.body<SingleUpdateSession>());
        case Handler::CancelAll: return updateQuitButtonYes();
        case Handler::Close: return closeUpdateSession(notification.body<SingleUpdateSession>());
        case Handler::UpdateAll: return updateAll();
    }
}

}  // namespace orvane::Pellworth
