// Running processes that stand in the way: the check before the operation, and those met during it.

#include "catalog/container/ProductsContainer.h"
#include "core/GlobalDataProxy.h"
#include "host/VostrelBLManager.h"
#include "install/commands/qd/QDMachine.h"
#include "panel/Text.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/popups/PopupRequestVo.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth::qd {
namespace {

std::string localized(std::string_view key) {
    return moduleManager().getLocalizedString(key);
}

std::string conflictTitle(const SingleProductSession& session) {
    std::string title = localized(wordsOf(session.workflowType).conflictTitleKey);
    replaceFirst(title, "{0}", session.productData->definition->displayName);
    return title;
}

std::string conflictBody(const std::vector<std::string>& processes) {
    std::string body = localized("$$$/ZELM/Tarnwick/InstallErrors/conflictingProcessErr");
    const std::string hyphen = localized("$$$/ZELM/Tarnwick/Hyphen");
    for (const std::string& process : processes) body += hyphen + " " + process + "<br>";
    return body;
}

}  // namespace

void checkConflictingProcesses(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    auto& builds = session.conflictingProcessProducts;
    builds = product.getConflictingProcessProducts(session.workflowType);
    if (!isInstall(session)) return;

    if (session.previousVersionListed) {
        if (const ProductPtr newer = catalogProducts().queryInstalledQDVersion(product)) builds.emplace(*newer);
    }
    session.collectOlderVersionsToRemove();
    for (const ProductPtr& older : session.olderVersions) {
        builds.merge(older->getConflictingProcessProducts(QD_UNINSTALL_WORKFLOW));
    }
}

void showConflictingProcessWarning(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    RequestContextVo& request = session.requestContext;
    request.productList = session.conflictingProcessProducts;
    request.continueNotification = {kExecuteQDProductStateMachine, session};
    request.cancelNotification = {kCancelQDProductOperation, session};
    request.linkNotification = {kConflictingProcessLink, session};
    request.titleText = conflictTitle(session);
    request.productCode = product.definition->code;
    request.productVersion = product.definition->version;
    request.requestSource = product.source;
    if (product.isUpdateOperation) request.unattended = true;

    std::erase(globalData().conflictCheckRequests, request.pendingAnalyticsEvent);
    request.pendingAnalyticsEvent =
        std::make_shared<AnalyticsEventVo>(AnalyticsEventVo{.eventSubCode = wordsOf(session.workflowType).name,
                                                            .errorType = "InstallationError",
                                                            .productSession = session.shared()});
    globalData().conflictCheckRequests.push_back(request.pendingAnalyticsEvent);
    sendNotification(kCheckForConflictingProcess, request);
}

void showConflictingProcessPopup(SingleProductSession& session, const BaseErrorVo& error,
                                 const std::vector<std::string>& processes) {
    const ProductSessionData& product = *session.productData;
    session.conflictingProcessNames = StringUtils::join(processes, ",");

    const auto popup = std::make_shared<PopupRequestVo>();
    popup->type = PopupType::ConflictingProcess;
    popup->alertIconType = "warning";
    popup->showIcon = false;
    popup->error = error;
    popup->qorCode = product.definition->code;
    popup->version = product.definition->version;
    popup->origin = product.source;
    popup->titleType = popup->bodyType = "text";
    popup->title = conflictTitle(session);
    popup->body = conflictBody(processes);
    popup->bodyData = session.conflictingProcessNames;
    popup->primaryButton = {
        localized("$$$/ZELM/Tarnwick/Continue"), PopupButtonKind::Continue, {kRetryQDProductConflictingError, session}};
    popup->secondaryButton = {
        localized("$$$/ZELM/Tarnwick/Cancel"), PopupButtonKind::Cancel, {kCancelQDProductConflictingError, session}};
    if (const std::string address = localized("$$$/ZELM/Tarnwick/ConflictProcURL"); !address.empty()) {
        popup->hyperlinks.push_back(
            {.text = localized("$$$/ZELM/Tarnwick/LearnMore=Learn More"), .textType = "text", .target = address});
    }
    sendNotification(kShowPopupDialog, *popup);
}

void answerConflictPopup(SingleProductSession& session, const char* action,
                         NotificationName<SingleProductSession> followUp) {
    sendAnalytics(
        {.eventCode = "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG",
         .eventSubCode = wordsOf(session.workflowType).name,
         .conflictingProcessDialogAction = action,
         .productSession = session.shared(),
         .params = {{"ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG_PROCESSNAME_PVALUE", session.conflictingProcessNames}}});
    sendNotification(followUp, session);
}

}  // namespace orvane::Pellworth::qd
