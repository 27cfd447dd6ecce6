/*
 * Fills a session's request for the conflicting-process check and reports what the user does in
 * its dialog. prepareConflictCheck gathers the builds, the three possible answers, the title and
 * the analytics event in the session's request context, which has to be complete before the caller
 * sends the check. The pending event is shared between that context and a global list, and each
 * reported action sends a copy of it.
 */
#include "sessions/conflicts/ConflictingProcessCheck.h"

#include "catalog/product/ProductSessionData.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "host/VostrelBLManager.h"
#include "panel/Text.h"
#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/events/WebLinks.h"

namespace orvane::Pellworth {
namespace {

std::string_view titleKey(QDWorkflowType workflow) {
    switch (workflow) {
        case QDWorkflowType::QD_UPDATE_WORKFLOW: return "$$$/ZELM/Tarnwick/ConflictUpdating";
        case QDWorkflowType::QD_UNINSTALL_WORKFLOW: return "$$$/ZELM/Tarnwick/ConflictUninstalling";
        case QDWorkflowType::QD_INSTALL_WORKFLOW: break;
    }
    // The install workflow ends up here, and so would a value that the switch does not name.
    return "$$$/ZELM/Tarnwick/ConflictInstalling";
}

}  // namespace

std::set<ConflictingProcessProduct> collectBuildsToInstallAndRemove(SingleProductSession& session) {
    auto builds = session.productData->getConflictingProcessProducts(QDWorkflowType::QD_INSTALL_WORKFLOW);
    // This has to run first, as it fills the list of older versions that the loop reads.
    session.collectOlderVersionsToRemove();
    for (const ProductPtr& older : session.olderVersions) {
        // Builds are compared by all their fields, so one that several products name is checked
        // only once.
        builds.merge(older->getConflictingProcessProducts(QDWorkflowType::QD_UNINSTALL_WORKFLOW));
    }
    return builds;
}

void prepareConflictCheck(SingleProductSession& session, std::set<ConflictingProcessProduct> builds,
                          ConflictCheckAnswers answers) {
    RequestContextVo& request = session.requestContext;
    request.productList = std::move(builds);
    // The session travels as the body of each answer, which is how the handler knows whose check
    // was answered.
    request.continueNotification = {answers.proceed, session};
    request.cancelNotification = {answers.cancel, session};
    request.linkNotification = {answers.link, session};
    request.titleText = conflictDialogTitle(session);
    nameProductInCheck(request, *session.productData);
    attachDialogEvent(request,
                      {.eventSubCode = operationName(session.workflowType), .productSession = session.shared()});
}

void nameProductInCheck(RequestContextVo& request, const ProductSessionData& product) {
    request.productCode = product.definition->code;
    request.productVersion = product.definition->version;
    request.requestSource = product.source;
    // The flag is only ever switched on here; a request that was unattended before stays so for
    // other products.
    if (product.isUpdateOperation) request.unattended = true;
}

void attachDialogEvent(RequestContextVo& request, AnalyticsEventVo event) {
    event.errorType = "InstallationError";
    // The old event is found by its pointer, so it must leave the list before the pointer is
    // replaced. A context that is prepared again thus keeps a single entry; on first use the
    // pointer is null and matches no event added here.
    std::erase(globalData().conflictCheckRequests, request.pendingAnalyticsEvent);
    request.pendingAnalyticsEvent = std::make_shared<AnalyticsEventVo>(std::move(event));
    globalData().conflictCheckRequests.push_back(request.pendingAnalyticsEvent);
}

std::string conflictDialogTitle(const SingleProductSession& session) {
    std::string title = moduleManager().getLocalizedString(titleKey(session.workflowType));
    replaceFirst(title, "{0}", session.productData->definition->displayName);
    return title;
}

void reportConflictDialogAction(const RequestContextVo& request, std::string_view action) {
    if (!request.pendingAnalyticsEvent) return;
    // Working on a copy leaves the pending event unchanged, so "LearnMore" followed by "Cancel"
    // sends two events, each with its own action.
    AnalyticsEventVo event = *request.pendingAnalyticsEvent;
    event.params[kConflictDialogActionParameter] = action;
    sendAnalytics(std::move(event));
}

void openConflictHelpPage() {
    // The updater launch mode has a help page of its own. Both addresses come from the localized
    // strings, so they can differ by language.
    const bool isUpdater = commandLine().launchMode() == LaunchMode::ZylUpdater;
    openUrlWithSignIn(moduleManager().getLocalizedString(isUpdater ? "$$$/ZELM/Tarnwick/ZylUpdaterConflictProcURL"
                                                                   : "$$$/ZELM/Tarnwick/ConflictProcURL"));
}

}  // namespace orvane::Pellworth
