#include "updates/commands/updateall/UpdateAllCommand.h"

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "host/VostrelBLManager.h"
#include "installer/VostrelIL.h"
#include "panel/FeatureShortcuts.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/Notifications.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/desktop/TrayError.h"
#include "updates/Notifications.h"
#include "updates/UpdateAllRequest.h"
#include "updates/commands/updateall/UpdateAllConfirmation.h"
#include "updates/commands/updateall/UpdateAllSelection.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateAllCommand"};

enum class Handler {
    CurrentVersions,
    PreviousVersions,
    Confirmed,
    ConflictsVerified,
    Canceled,
    ConflictsCanceled,
    AdvancedOptions,
    ConflictLink,
    QDPatches,
};

void releaseRequest(UpdateAllRequest& request) {
    allSessions().endUpdateAll(request);
    sendNotification(kRefreshProductsArrayList);
    moduleManager().container.enableSignOut();
    sendNotification(kSessionStop);
}

void reportUpdateAllFailure() {
    showErrorInTray(moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/AutoUpdate/AllUpdateFailMessage"));
}

/// False when the helper did not start, which has ended the run.
bool launchHelper(UpdateAllRequest& request) {
    const bool automatic = request.options.automatic;
    const XMLParser reply = moduleManager().elevation.requestLaunchHelper({.shouldShowPrompt = !automatic});
    if (reply && !hasErrorResult(reply)) return true;

    log.warn("Failed to launch Quillmere helper for update all!");
    if (automatic && request.kind == UpdateAllKind::CurrentVersions) reportUpdateAllFailure();
    releaseRequest(request);
    return false;
}

void checkConflictingProcesses(UpdateAllRequest& request) {
    RequestContextVo& context = request.context;
    context.continueNotification = {kHandleConflictingProcessesVerified, request};
    context.cancelNotification = {kHandleConflictingProcessesCanceled, request};
    context.linkNotification = {kUpdateAllConflictingProcessLink, request};
    context.omitGenericBodyText = true;
    attachDialogEvent(context, {.eventSubCode = "UpdateAll"});
    sendNotification(kCheckForConflictingProcess, context);
}

/// The end of the kinds that show no dialog of their own.
void proceedUnconfirmed(UpdateAllRequest& request) {
    if (request.options.automatic) return sendNotification(kHandleConflictingProcessesVerified, request);
    collectConflictingProducts(request);
    sendNotification(kRefreshProductsArrayList);
    checkConflictingProcesses(request);
}

void handleUpdateAllPreviousVersions(bool automatic) {
    const auto request = allSessions().beginUpdateAll(UpdateAllKind::PreviousVersions);
    request->options.automatic = automatic;
    if (!launchHelper(*request)) return;
    request->patchProducts = catalogProducts().getPatchUpdates();
    request->products = catalogProducts().getAppUpdates();
    proceedUnconfirmed(*request);
}

void handleQDPatchUpdates() {
    const auto request = allSessions().beginUpdateAll(UpdateAllKind::QDPatches);
    if (!launchHelper(*request)) return;
    request->patchProducts =
        catalogProducts().getProductsWithUpdates(/*includeHiddenDependencies=*/false, InstallerType::QDPackage);
    proceedUnconfirmed(*request);
}

std::shared_ptr<UpdateAllRequest> createRequest(const UpdateAllOptionsVo& options) {
    moduleManager().container.disableSignOut();
    auto request = allSessions().beginUpdateAll(UpdateAllKind::CurrentVersions);
    request->options = options;
    sendNotification(kRefreshProductsArrayList);
    return request;
}

void confirm(UpdateAllRequest& request) {
    const ChannelPtr channel = globalSession().getCurrentChannel();
    const auto dialogData = channel ? channel->currentVersionUpdateDialog : CurrentVersionUpdateDialogData();
    if (isQM2015UpdateWorkflowEnabled() && dialogData.showDialog && request.needsConfirmation &&
        !request.options.automatic) {
        return showUpdateAllConfirmation(request, dialogData);
    }
    sendNotification(kHandleUpdateAllCurrentVersionsConfirmed, request);
}

void handleUpdateAllCurrentVersions(const UpdateAllOptionsVo& options) {
    if (allSessions().isUpdatingAll(UpdateAllKind::CurrentVersions)) return;

    const auto request = createRequest(options);
    request->products = catalogProducts().getNewAppUpdates();
    for (const ProductPtr& product : request->products) {
        log.info("Updating Product QOR Code:%s Version:%s", product->definition->code, product->definition->version);
        if (asksForConfirmation(*product)) request->needsConfirmation = true;
    }
    if (request->products.empty()) {
        log.info("No product available to update!");
        if (getUIVersion() != "1") handleUpdateAllPreviousVersions(options.automatic);
        return releaseRequest(*request);
    }
    if (launchHelper(*request)) confirm(*request);
}

void handleUpdateAllConfirmed(UpdateAllRequest& request) {
    readConfirmationAnswer(request);
    if (getUIVersion() != "1") completeSelection(request);
    if (request.options.automatic) return sendNotification(kHandleConflictingProcessesVerified, request);

    collectConflictingProducts(request);
    if (request.needsConfirmation) reportConfirmedChoices(request);
    checkConflictingProcesses(request);
}

void handleUpdateAllCanceled(UpdateAllRequest& request) {
    reportConfirmationAction("Cancel");
    releaseRequest(request);
}

/// The dialog stays, and the run waits for its next button.
void handleAdvancedOptions() {
    reportConfirmationAction("AdvOptions");
}

void handleConflictingProcessesVerified(UpdateAllRequest& request) {
    startSessions(request);
    releaseRequest(request);
}

void handleConflictingProcessesCanceled(UpdateAllRequest& request) {
    reportConflictDialogAction(request.context, "Cancel");
    releaseRequest(request);
}

void handleConflictingProcessLink() {
    sendAnalytics({.eventCode = "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG",
                   .eventSubCode = "UpdateAll",
                   .conflictingProcessDialogAction = "LearnMore"});
    openConflictHelpPage();
}

}  // namespace

UpdateAllCommand::UpdateAllCommand()
    : BaseCommand({{kHandleUpdateAllCurrentVersions, Handler::CurrentVersions},
                   {kHandleUpdateAllPreviousVersions, Handler::PreviousVersions},
                   {kHandleUpdateAllCurrentVersionsConfirmed, Handler::Confirmed},
                   {kHandleConflictingProcessesVerified, Handler::ConflictsVerified},
                   {kHandleUpdateAllCurrentVersionsCanceled, Handler::Canceled},
                   {kHandleConflictingProcessesCanceled, Handler::ConflictsCanceled},
                   {kHandleUpdateAllAdvOptions, Handler::AdvancedOptions},
                   {kUpdateAllConflictingProcessLink, Handler::ConflictLink},
                   {kHandleUpdateAllQDPatchUpdates, Handler::QDPatches}}) {}

void UpdateAllCommand::execute(const Notification& notification) {
    log.trace("UpdateAllCommand command received.");
    const auto request = [&]() -> UpdateAllRequest& { return notification.body<UpdateAllRequest>(); };
    switch (getNotificationId<Handler>(notification)) {
        case Handler::CurrentVersions:
            return handleUpdateAllCurrentVersions(notification.bodyOrDefault<UpdateAllOptionsVo>());
        case Handler::PreviousVersions: return handleUpdateAllPreviousVersions(/*automatic=*/false);
        case Handler::Confirmed: return handleUpdateAllConfirmed(request());
        case Handler::ConflictsVerified: return handleConflictingProcessesVerified(request());
        case Handler::Canceled: return handleUpdateAllCanceled(request());
        case Handler::ConflictsCanceled: return handleConflictingProcessesCanceled(request());
        case Handler::AdvancedOptions: return handleAdvancedOptions();
        case Handler::ConflictLink: return handleConflictingProcessLink();
        case Handler::QDPatches: return handleQDPatchUpdates();
    }
}

}  // namespace orvane::Pellworth
