// Running processes that stand in the way: the check before the operation, and those met during it.

#include "catalog/container/ProductsContainer.h"
#include "install/commands/qd/QDMachine.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "sessions/conflicts/ConflictingProcessPopup.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/popups/PopupRequestVo.h"

namespace orvane::Pellworth::qd {

void checkConflictingProcesses(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    session.conflictingProcessProducts = isInstall(session)
                                             ? collectBuildsToInstallAndRemove(session)
                                             : product.getConflictingProcessProducts(session.workflowType);
    if (!isInstall(session) || !session.previousVersionListed) return;
    if (const ProductPtr newer = catalogProducts().queryInstalledQDVersion(product)) {
        session.conflictingProcessProducts.emplace(*newer);
    }
}

void showConflictingProcessWarning(SingleProductSession& session) {
    prepareConflictCheck(session, session.conflictingProcessProducts,
                         {.proceed = kExecuteQDProductStateMachine,
                          .cancel = kCancelQDProductOperation,
                          .link = kConflictingProcessLink});
    sendNotification(kCheckForConflictingProcess, session.requestContext);
}

void showConflictingProcessPopup(SingleProductSession& session, const BaseErrorVo& error,
                                 const std::vector<std::string>& processes) {
    const ProductSessionData& product = *session.productData;
    const auto popup = makeConflictingProcessPopup({.title = conflictDialogTitle(session),
                                                    .names = processes,
                                                    .onContinue = {kRetryQDProductConflictingError, session},
                                                    .onCancel = {kCancelQDProductConflictingError, session}});
    // This dialog alone has Cancel in the second place.
    std::swap(popup->secondaryButton, popup->tertiaryButton);
    popup->error = error;
    popup->qorCode = product.definition->code;
    popup->version = product.definition->version;
    popup->origin = product.source;
    session.conflictingProcessNames = popup->bodyData;
    sendNotification(kShowPopupDialog, *popup);
}

void answerConflictPopup(SingleProductSession& session, const char* action,
                         NotificationName<SingleProductSession> followUp) {
    sendAnalytics(
        {.eventCode = "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG",
         .eventSubCode = operationName(session.workflowType),
         .conflictingProcessDialogAction = action,
         .productSession = session.shared(),
         .params = {{"ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG_PROCESSNAME_PVALUE", session.conflictingProcessNames}}});
    sendNotification(followUp, session);
}

}  // namespace orvane::Pellworth::qd
