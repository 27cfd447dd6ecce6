#include "sessions/commands/errors/HandleProductErrorCommand.h"

#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "host/VostrelBLManager.h"
#include "panel/Lookups.h"
#include "panel/Text.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionAnalytics.h"
#include "sessions/SessionErrors.h"
#include "sessions/SingleProductSession.h"
#include "sessions/commands/download/SessionSteps.h"
#include "sessions/commands/errors/ProductErrorAnalytics.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "sessions/conflicts/ConflictingProcessPopup.h"
#include "ui/Notifications.h"
#include "ui/errors/ConflictingProcessList.h"
#include "ui/errors/DownloadErrorVo.h"
#include "ui/errors/ExtractionErrorVo.h"
#include "ui/errors/GenericFatalErrorVo.h"
#include "ui/errors/InstallationErrorVo.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/PopupRequestVo.h"
#include "util/BusinessLock.h"
#include "util/FileUtils.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

using enum ProductSessionState;

constexpr Logger log{"HandleErrorCommand"};

constexpr const char* kUninstallFailedTitle = "UninstallErrors/uninstallFailed";

enum class Handler {
    SessionError,
    DownloadError,
    ExtractionError,
    InstallError,
    Retry,
    AutomaticRetry,
    ConflictRetry,
    ConflictCancel,
    ProxyRetry,
    ProxyCancel,
    Ignored,
    Unexpected,
};

/// The session that an error document of the interface layer is about. Its product leaves the header bar.
std::shared_ptr<SingleProductSession> takeFailedSession(const std::string& errorXml) {
    if (!XMLParser::fromString(errorXml)) log.error("Failed to init xmlParser with inXml : %s", errorXml);
    auto session = getProductSessionById(getSessionKeyFromXml(errorXml));
    if (session) {
        session->leaveHeaderBarQueue();
    } else {
        log.warn("No error shown. Could not get session from sessionKey.");
    }
    return session;
}

/// For what fails outside the extraction and the installer, whose errors bring a title of their own.
const char* installErrorTitle(const SingleProductSession& session) {
    return session.hasUpdatesAfterInstall() ? "ErrorUpdateFailed" : "InstallErrors/installFailed";
}

/// For an error after which a retry takes the run up where it stopped.
void showInterruption(SingleProductSession& session, BaseErrorVo& error, RunStatus status) {
    session.runStatus = status;
    session.errorShown = true;
    session.productData->showError(error);
}

/// For an error after which a retry starts from the beginning.
void endRunForRetry(SingleProductSession& session) {
    session.releaseQueueJob();
    session.resetSessionForRetry();
    session.runStatus = RunStatus::Failed;
}

// Download errors.

void showProxyAuthDialog(SingleProductSession& session, const BaseErrorVo& error) {
    const auto leaveToRetry = [waiting = std::weak_ptr(session.shared()), shown = error]() mutable {
        if (const auto run = waiting.lock()) showInterruption(*run, shown, RunStatus::Failed);
    };
    raiseProxyDialog({.cancelNotification = {kProductProxyErrorCancelClicked, session},
                      .continueNotification = {kProductProxyRetryButtonClicked, session},
                      .globalError = false,
                      .onDisplaced = leaveToRetry});
}

void tryNetworkConnectivity(SingleProductSession& session) {
    pause(Milliseconds{Configuration::kAutomaticRetryIntervalMs});
    if (session.isClosing() || !session.productData->isBusy) {
        return log.info(
            "tryNetworkConnectivity : Session is getting closed or has been closed. So, ignoring the network retrying "
            "option");
    }
    if (session.runStatus != RunStatus::Recoverable) return;
    log.debug("Trying for network connectivity after some seconds");
    sendNotification(kProductRetryButtonSimulatedClicked, session);
}

void retryAutomatically(SingleProductSession& session, BaseErrorVo& error) {
    if (session.runStatus != RunStatus::Recoverable) {
        log.debug("auto recoverable error has come");
        showInterruption(session, error, RunStatus::Recoverable);
    }
    if (session.networkRetryCount++ < Configuration::kMaxAutomaticRetries) return tryNetworkConnectivity(session);

    log.debug("auto recoverable error converted to recoverable error");
    session.productData->showError(error);
    session.networkRetryCount = 0;
}

void handleDownloadError(const std::string& errorXml) {
    const auto session = takeFailedSession(errorXml);
    if (!session) return;
    if (session->isClosing()) return log.warn("Session is closing down. So, ignoring installation errors in this case");

    DownloadErrorVo error;
    error.initFromErrorXml(errorXml);
    error.errTitle = installErrorTitle(*session);
    switch (error.errCategory) {
        case ErrCategory::AuthProxy: showProxyAuthDialog(*session, error); return session->releaseQueueJob();
        case ErrCategory::AutoRecoverable: return retryAutomatically(*session, error);
        case ErrCategory::Recoverable: return showInterruption(*session, error, RunStatus::Interrupted);
        default:
            session->productData->showError(error);
            sendDownloadErrorAnalytics(*session, error);
            endRunForRetry(*session);
    }
}

// Extraction errors.

void handleExtractionError(const std::string& errorXml) {
    const auto session = takeFailedSession(errorXml);
    if (!session) return;
    if (session->isClosing()) return log.info("Session is closing down. So, ignoring extraction errors in this case");

    ExtractionErrorVo error;
    error.initFromErrorXml(errorXml, session->hasUpdatesAfterInstall());
    session->productData->showError(error);
    sendExtractionErrorAnalytics(*session, error);
    if (error.errCategory != ErrCategory::Recoverable) return endRunForRetry(*session);
    session->setState(PRE_EXTRACT_STATE, RunStatus::Failed);
}

// Errors of the installer.

/// These come ahead of the error that they explain.
void storeInstallerSubCodes(SingleProductSession& session, const XMLParser& document) {
    std::string text = FileUtils::readUTF8TextFile(session.analyticsFilePath).value_or("");
    if (text.empty()) text = document.text("//error_sub_codes");
    const std::vector<std::string> pieces = splitString(text, "#@#");
    session.lastResult.errorCodeText = pieces[0];
    if (pieces.size() > 1) session.lastResult.errorMessageText = pieces[1];
}

std::string uninstallErrorTitle(const SingleProductSession& session) {
    if (!session.hasUpdatesAfterInstall()) return kUninstallFailedTitle;
    const ProductSessionData& product = *session.productData;
    return moduleManager().localizer.getLocalizedStringWithArgs(
        "$$$/ZELM/Tarnwick/ErrorAppUpdateUninstallFailed=Installation succeeded of {0}, but uninstall of {1} failed",
        {session.appUpdate ? product.updatedByVersion : "", session.appUpdate ? product.definition->version : ""});
}

void getConflictingProcessPopup(SingleProductSession& session, const BaseErrorVo& error, const std::string& list) {
    auto [names, warningNames] = parseConflictingProcessList(list);
    names.insert(names.end(), warningNames.begin(), warningNames.end());
    const auto popup = makeConflictingProcessPopup({.title = conflictDialogTitle(session),
                                                    .names = names,
                                                    .onContinue = {kProductConflictingRetryButtonClicked, session},
                                                    .onCancel = {kProductConflictingCancelClicked, session}});
    popup->error = error;
    nameProduct(*popup, *session.productData);

    session.errorShown = true;
    session.lastResult.errorSubCodes = list;
    session.conflictingProcessNames = popup->bodyData;
    sendNotification(kShowPopupDialog, *popup);
}

/// The retry starts from the extracted media; an image is mounted anew.
void setWaitStateAfterError(SingleProductSession& session) {
    session.setState(globalData().systemInfo.isWindows ? WAIT_INSTALL_STATE : PRE_EXTRACT_STATE);
}

/// The user asked for the update, not for the removal of the older version, so the error is the update's.
void failUpdate(ProductSessionData& updater, BaseErrorVo& error) {
    updater.showError(error);
    if (const auto updateSession = productSessions().getSessionByProductKey(updater.key)) {
        updateSession->runStatus = RunStatus::Failed;
        updateSession->releaseQueueJob();
    }
}

/// Nobody sees the removal's own row, and the update's retry starts another, which needs the deployment lock.
void abandonRemoval(SingleProductSession& session) {
    session.notifyParentOnClose = false;
    session.setUninstallState(UninstallState::UNISTALL_CANCEL_ERROR_SESSIONS);
    sendNotification(kEndUninstallWorkflow, session);
}

void endWithInstallerError(SingleProductSession& session, InstallationErrorVo& error) {
    ProductSessionData& product = *session.productData;
    session.runStatus = RunStatus::Failed;
    if (!session.isUninstallWorkflow()) {
        setWaitStateAfterError(session);
        sendInstallErrorAnalytics(session, error);
    } else if (const ProductPtr updater = session.appUpdate ? product.getUpdater() : nullptr) {
        failUpdate(*updater, error);
        return abandonRemoval(session);
    }
    product.showError(error);
    session.releaseQueueJob();
}

void handleProductInstallError(const std::string& errorXml) {
    const auto session = takeFailedSession(errorXml);
    if (!session) return;
    if (session->isClosing() || session->runStatus != RunStatus::Running) {
        return log.info(
            "handleProductInstallError: Session is closing down or already in error. So, ignoring installation errors "
            "in this case");
    }
    const XMLParser document = XMLParser::fromString(errorXml);
    if (document.text("//errorType") == "JXSubCodes") return storeInstallerSubCodes(*session, document);

    InstallationErrorVo error(*session);
    if (session->isUninstallWorkflow()) {
        error.errTitle = uninstallErrorTitle(*session);
        error.initFromUninstallErrorXml(errorXml);
    } else {
        error.initFromInstallErrorXml(errorXml, session->hasUpdatesAfterInstall());
    }
    if (error.installLocationError) session->restoreInstallDirPending = true;

    if (error.errCategory != ErrCategory::Recoverable) return endWithInstallerError(*session, error);
    if (session->productData->isUpdateOperation) return stopSession(*session);
    getConflictingProcessPopup(*session, error, document.text("//conflicting_process"));
}

// Errors that the steps of a run raise themselves.

void handleErrorNotification(const std::string& errorXml) {
    const XMLParser document = XMLParser::fromString(errorXml);
    if (!document) return log.warn("Failed to init xmlParser in handleErrorNotification with xml : %s", errorXml);
    const auto session = getProductSessionById(document.text("//SessionKey"));
    if (!session) return log.error("NULL received in handleErrorNotification");

    GenericFatalErrorVo error;
    if (session->isUninstallWorkflow()) {
        if (document.text("//errorType") == SessionErrorType::kAdminPrivilegeFailed) {
            sendUninstallErrorAnalytics(*session);
        }
        error.initFromErrorXml(errorXml, FatalErrorKind::UninstallErrorType);
        error.errTitle = kUninstallFailedTitle;
    } else {
        session->leaveHeaderBarQueue();
        // The user cannot quit while payloads are being removed.
        if (session->state() == PRODUCT_UNINSTALLING_STATE) moduleManager().container.enableQuit();
        const bool isUpdate = session->hasUpdatesAfterInstall();
        error.initFromErrorXml(errorXml,
                               isUpdate ? FatalErrorKind::UpdateInstallErrorType : FatalErrorKind::GlobalErrorType);
        error.errTitle = installErrorTitle(*session);
        session->resetSession();
    }
    session->runStatus = RunStatus::Failed;
    session->productData->showError(error);
    session->releaseQueueJob();
}

// The user's answers.

void restoreInstallDir(SingleProductSession& session) {
    if (std::exchange(session.restoreInstallDirPending, false) && session.productData->preferences) {
        session.productData->preferences->installLocation = globalSession().prodPreferences.installLocation;
    }
}

/// A run that has kept its place in the queue goes on at once, and so does one that has not been there yet.
void resume(SingleProductSession& session, bool holdsQueueJob) {
    if (session.isClosing()) return;
    restoreInstallDir(session);
    if (std::exchange(session.errorShown, false)) session.productData->showWaitingProgress();
    session.joinHeaderBarQueue();
    session.runStatus = RunStatus::Running;
    if (holdsQueueJob || session.state() <= PRE_DOWNLOAD_STATE) {
        return sendNotification(kExecuteProductDownloadWorkflow, session);
    }
    session.productData->showWaitingProgress();
    session.releaseQueueJob();  // It would wait for itself otherwise.
    sendNotification(kAddJobInSessionQueue, session.downloadQueueJob());
}

void retryStoppedRun(const std::string& productKey) {
    const auto session = productSessions().getSessionByProductKey(productKey);
    if (!session || session->runStatus == RunStatus::Running) return;
    resume(*session, /*holdsQueueJob=*/session->runStatus == RunStatus::Interrupted);
}

void retryAfterConflict(SingleProductSession& session) {
    sendConflictingProcessDialogAnalytics(session, "Retry");
    if (session.isUninstallWorkflow()) return sendNotification(kExecuteProductUninstallWorkflow, session);
    resume(session, /*holdsQueueJob=*/true);
}

void handleRetryButton(Handler retry, const Notification& notification) {
    moduleManager().container.disableSignOut();
    moduleManager().container.clearPinError();
    if (retry == Handler::Retry) return retryStoppedRun(notification.body<std::string>());

    auto& session = notification.body<SingleProductSession>();
    if (retry == Handler::AutomaticRetry) return sendNotification(kExecuteProductDownloadWorkflow, session);
    if (retry == Handler::ConflictRetry) return retryAfterConflict(session);
    resume(session, /*holdsQueueJob=*/false);
}

void handleErrorCancel(SingleProductSession& session) {
    session.runStatus = RunStatus::Running;
    if (session.isUninstallWorkflow()) return sendNotification(kEndUninstallWorkflow, session);
    stopSession(session);
}

void cancelAfterConflict(SingleProductSession& session) {
    sendConflictingProcessDialogAnalytics(session, "Cancel");
    handleErrorCancel(session);
}

void dispatch(Handler handler, const Notification& notification) {
    switch (handler) {
        case Handler::SessionError: return handleErrorNotification(notification.body<std::string>());
        case Handler::DownloadError: return handleDownloadError(notification.body<std::string>());
        case Handler::ExtractionError: return handleExtractionError(notification.body<std::string>());
        case Handler::InstallError: return handleProductInstallError(notification.body<std::string>());
        case Handler::Retry:
        case Handler::AutomaticRetry:
        case Handler::ConflictRetry:
        case Handler::ProxyRetry: return handleRetryButton(handler, notification);
        case Handler::ConflictCancel: return cancelAfterConflict(notification.body<SingleProductSession>());
        case Handler::ProxyCancel: return handleErrorCancel(notification.body<SingleProductSession>());
        case Handler::Ignored: return;
        case Handler::Unexpected: return log.error("Error Thrown but Nobody to listen");
    }
}

}  // namespace

HandleProductErrorCommand::HandleProductErrorCommand()
    : BaseCommand({{kHandleError, Handler::SessionError},
                   {kProductDownloadError, Handler::DownloadError},
                   {kProductErrorCancelClicked, Handler::Ignored},
                   {kProductRetryButtonSimulatedClicked, Handler::AutomaticRetry},
                   {kProductConflictingRetryButtonClicked, Handler::ConflictRetry},
                   {kProductConflictingCancelClicked, Handler::ConflictCancel},
                   {kProductRetryButtonClicked, Handler::Retry},
                   {kExtractionError, Handler::ExtractionError},
                   {kProductInstallErrorHandle, Handler::InstallError},
                   {kProductProxyRetryButtonClicked, Handler::ProxyRetry},
                   {kProductProxyErrorCancelClicked, Handler::ProxyCancel},
                   {kPreInstallWarningCancel, Handler::Unexpected},
                   {kPreInstallWarningConfirmation, Handler::Unexpected}}) {}

void HandleProductErrorCommand::execute(const Notification& notification) {
    dispatch(getNotificationId<Handler>(notification), notification);
    moduleManager().container.enableSignOut();
}

}  // namespace orvane::Pellworth
