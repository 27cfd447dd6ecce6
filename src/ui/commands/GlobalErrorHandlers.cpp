#include "ui/commands/GlobalErrorHandlers.h"

#include "catalog/Notifications.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "host/VostrelBLManager.h"
#include "panel/StatusMessages.h"
#include "ui/Notifications.h"
#include "ui/errors/DownloadErrorVo.h"
#include "ui/errors/ErrorDocument.h"
#include "ui/errors/GenericFatalErrorVo.h"

namespace orvane::Pellworth {
namespace {

/// Raises the container's no-network alert, which reports back when it is closed.
void sendErrorCloseAction() {
    moduleManager().container.client.showAlert({.visibilityState = AlertData::VisibilityState::NoNetwork,
                                                .isModal = true,
                                                .onActionMessage = "OnPebrelErrorClose"});
}

void showGlobalError(const BaseErrorVo& error, UIUpdateOptions options) {
    moduleManager().sendPropertyChange("vostrelErrorGlobal", buildErrorDocument("", error), options);
    if (error.showScrim) sendErrorCloseAction();
    globalSession().sendLoadingErrorAnalytics(error);
}

void prepareProxyRetry() {
    raiseProxyDialog({.continueNotification = DeferredNotification(kGlobalErrorRetryHandler)});
}

void reportDownloadError(const std::string& errorXml) {
    DownloadErrorVo error;
    error.initFromErrorXml(errorXml);

    const bool needsCredentials = error.errCategory == ErrCategory::AuthProxy;
    if (needsCredentials) prepareProxyRetry();
    showGlobalError(error, {});
    if (!needsCredentials && globalData().refreshTrigger == RefreshTrigger::Periodic) {
        globalData().advanceRefreshInterval();
    }
}

void reportFatalError(const std::string* errorXml) {
    GenericFatalErrorVo error;
    error.initFromErrorXml(errorXml != nullptr ? *errorXml : "", FatalErrorKind::GlobalErrorType);
    showGlobalError(error, {.notifyHomePanel = moduleManager().homePanelConnected});
}

/// Reports a failure of the load and stops its workflow. A refresh of the updates runs behind a list that is still
/// good, so its failures are not shown.
void reportUnlessRefreshing(GlobalSessionProxy& load, const auto& report) {
    if (load.isRefreshingUpdates()) return;
    report();
    load.continueWorkflow = false;
}

}  // namespace

DownloadErrorHandler::DownloadErrorHandler() : BaseCommand(kDownloadErrorHandler) {}

void DownloadErrorHandler::execute(const Notification& notification) {
    GlobalSessionProxy& load = globalSession();
    reportUnlessRefreshing(load, [&] { reportDownloadError(notification.body<std::string>()); });
    load.closeUpdaterCore();
}

GlobalErrorHandler::GlobalErrorHandler() : BaseCommand(kGlobalErrorHandler) {}

void GlobalErrorHandler::execute(const Notification& notification) {
    GlobalSessionProxy& load = globalSession();
    reportUnlessRefreshing(load, [&] { reportFatalError(notification.optionalBody<std::string>()); });
    load.workflowManagerEnabled = false;
    load.closeUpdaterCore();
}

GlobalErrorRetryHandler::GlobalErrorRetryHandler() : BaseCommand(kGlobalErrorRetryHandler) {}

void GlobalErrorRetryHandler::execute(const Notification&) {
    GlobalSessionProxy& load = globalSession();
    // The alert of a failed load can outlive it: a later load may have run, or still run, since.
    if (load.continueWorkflow) return;
    load.continueWorkflow = true;
    load.workflowManagerEnabled = true;

    ContainerClientHolder& container = moduleManager().container;
    container.clearPinError();
    if (load.isListShown()) {
        // What is left of the walk sends no whole list, so a spinner would stay. The list under the error holds: it
        // comes back as it was, with its runs, and what is left of the walk goes on behind it.
        sendNotification(kRefreshProductsArrayList, ProductListRefreshFlags{.fullAppsRefresh = true});
    } else {
        sendProductsInfoToUI(/*panelLoading=*/true);
        container.disableQuit(/*force=*/false);
        container.disableSignOut();
    }

    if (load.globalState == GlobalState::FETCHING_ALL_PRODUCTS_INFORMATION_STATE) {
        load.globalState = GlobalState::FETCH_ALL_PRODUCTS_INFORMATION_STATE;
    }
    sendNotification(kExecuteWorkflow);
}

}  // namespace orvane::Pellworth
