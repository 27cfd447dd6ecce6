// Running processes that stand in the way: the check before the operation, and those met during it.

#include "catalog/container/ProductsContainer.h"
#include "install/commands/qd/QDMachine.h"
#include "sessions/SessionAnalytics.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "sessions/conflicts/ConflictingProcessPopup.h"
#include "ui/Notifications.h"
#include "ui/popups/PopupParts.h"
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

void getConflictingProcessPopup(SingleProductSession& session, const BaseErrorVo& error,
                                const std::vector<std::string>& processes) {
    const auto popup = makeConflictingProcessPopup({.title = conflictDialogTitle(session),
                                                    .names = processes,
                                                    .onContinue = {kRetryQDProductConflictingError, session},
                                                    .onCancel = {kCancelQDProductConflictingError, session}});
    // Unlike the dialog of the check, this one has its cancel in second place.
    std::swap(popup->secondaryButton, popup->tertiaryButton);
    popup->error = error;
    nameProduct(*popup, *session.productData);
    session.conflictingProcessNames = popup->bodyData;
    sendNotification(kShowPopupDialog, *popup);
}

void answerConflictPopup(SingleProductSession& session, const char* action,
                         NotificationName<SingleProductSession> followUp) {
    sendConflictingProcessDialogAnalytics(session, action);
    sendNotification(followUp, session);
}

}  // namespace orvane::Pellworth::qd
