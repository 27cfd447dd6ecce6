#include "install/prompts/Prompts.h"

#include "catalog/product/ProductSessionData.h"
#include "install/Notifications.h"
#include "sessions/SingleProductSession.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {

void continueRun(SingleProductSession& session, PromptStep step) {
    if (session.isQDSession()) {
        session.setQDState(step.qdState);
        sendNotification(kExecuteQDProductStateMachine, session);
    } else {
        session.setState(step.state);
        sendNotification(kExecuteProductDownloadWorkflow, session);
    }
}

void cancelRun(SingleProductSession& session) {
    sendNotification(session.isQDSession() ? kCancelQDProductOperation : kProductCancelClicked, session);
}

std::string joinProductKeys(const ProductList& products) {
    std::vector<std::string> keys;
    for (const ProductPtr& product : products) keys.push_back(product->definition->id().key());
    return StringUtils::join(keys, ",");
}

}  // namespace orvane::Pellworth
