#include "sessions/commands/InitializeProductSessionCommand.h"

#include <utility>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/CommandLineProxy.h"
#include "core/Configuration.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "installer/VostrelIL.h"
#include "panel/StatusMessages.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionErrors.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/ErrorDocument.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

using SessionPtr = std::shared_ptr<SingleProductSession>;

constexpr Logger log{"InitializeProductSessionCommand"};

/// The one product whose beta builds do not give way to its installer.
constexpr std::string_view kProductWithBetaBuilds = "TKLM";
constexpr const char* kNotApplicableErrorCode = "209";

enum class Handler { Install, Uninstall };

bool wasLaunchedToInstall() {
    return commandLine().launchMode() == LaunchMode::JuvProductInstall;
}

/// The product's session if an error has stopped it.
SessionPtr findStoppedSession(const ProductSessionData& product) {
    auto session = productSessions().getSessionByProductKey(product.key);
    return session && session->runStatus != RunStatus::Running ? session : nullptr;
}

bool refusedWhileClosing(const ProductSessionData& product) {
    const bool closing = productSessions().closing || allSessions().hasSession(product);
    if (closing) log.info("Workflow is getting closed. So, no need to init the workflow");
    return closing;
}

SessionPtr newSession(const ProductPtr& product, QDWorkflowType type) {
    auto session = std::make_shared<SingleProductSession>(product, type);
    product->currentSession = session;
    session->installLanguage = globalSession().prodPreferences.installLanguage;
    session->resetSessionForRetry();
    return session;
}

/// Opens the native session and files the session under its keys. On failure the product is free again.
bool openSession(const SessionPtr& session) {
    ProductSessionData& product = *session->productData;
    if (!VostrelIL::getInstance().createSession(session->nativeSession)) {
        log.error("Failed to make native session of Product");
        product.isBusy = false;
        product.uninstallRequested = false;
        product.currentSession.reset();
        return false;
    }
    productSessions().addSession(session->nativeSession.sessionKey, session);
    productSessions().addSessionByProductKey(product.key, session);
    sendNotification(kSessionStart);
    return true;
}

// Installation.

bool hasLanguageSet(const ProductSessionData& product) {
    return product.localizedProduct != nullptr && product.preferences;
}

void reportNothingApplicable(const ProductPtr& product) {
    moduleManager().sendPropertyChange("vostrelErrorGlobal", buildErrorCodeDocument(kNotApplicableErrorCode));
    sendAnalytics({.eventCode = "ZELM_ERROR",
                   .errorType = "InstallationError",
                   .errorCode = kNotApplicableErrorCode,
                   .productData = product});
}

/// The version to install in place of one that is not applicable; null, and the user is told, when there is none.
ProductPtr findSubstitute(const ProductPtr& requested) {
    const ProductDefinition& definition = *requested->definition;
    if (requested->hasEligibilityBit(EligibilityBit::OperatingSystem)) {
        log.warn("Requested product %s is incompatible on the system.", definition.displayName);
        sendNotification(kShowAppNotApplicablePopup, *requested);
        return nullptr;
    }
    ProductPtr highest = catalogProducts().getHighestVersionProduct(definition.code);
    if (highest && highest->definition->baseVersion == definition.baseVersion && highest->isApplicable() &&
        hasLanguageSet(*highest)) {
        log.info("%s latest version is not applicable on the system, installing next applicable version %s.",
                 highest->definition->displayName, highest->definition->version);
        return highest;
    }
    if (wasLaunchedToInstall()) reportNothingApplicable(requested);
    return nullptr;
}

bool needsInstallation(const ProductSessionData& product) {
    if (product.isBusy && !product.hasViewMode(ViewModeId::Error)) return false;
    return product.previousVersionRequested || !product.installedOnMachine || product.isUpdateAvailable();
}

/// Whoever asked for an installed product still gets all that would follow its installation.
void answerAsInstalled(ProductSessionData& product) {
    product.prepareReferencedProducts(nullptr, ReferenceSequence::Pre);
    if (wasLaunchedToInstall()) product.showInstallComplete(!product.launchPath.empty(), /*notify=*/true);
    if (!product.actionListId.empty()) {
        log.info("Product is already installed. Executing Post Install actionList id = %s", product.actionListId);
        sendNotification(kPerformPostInstallActions, product);
    }
    product.prepareReferencedProducts(nullptr, ReferenceSequence::Post);
    sendProductDeploymentEvent(product, {.eventType = "Install"});
}

bool checkBetaVersionInstalled(const SingleProductSession& session) {
    const ProductDefinition& definition = *session.productData->definition;
    if (definition.code != kProductWithBetaBuilds || definition.removeConflicts) return false;
    for (const std::string_view code : Configuration::kBetaProductCodes) {
        if (!VostrelIL::getInstance().isProdInstalled(std::string(code))) continue;
        log.warn("Beta version is installed on the machine for drevik - %s", code);
        raiseSessionError(session, SessionErrorType::kBetaVersionInstalled);
        return true;
    }
    return false;
}

void startInstallSession(const ProductPtr& product) {
    product->isBusy = true;
    product->justInstalled = false;
    const SessionPtr session = newSession(product, QDWorkflowType::QD_INSTALL_WORKFLOW);
    session->previousVersionListed = product->previousVersionRequested && !product->isHighestVersionNotNewApp();
    session->appUpdate = product->replacesInstalledVersion;
    if (product->updatePending) session->requestContext = product->requestContext;
    resetSessionRequestInfo(product->requestContext);
    if (!openSession(session)) return;

    product->expandProductSection();
    log.info("Starting Install Workflow for %s", product->definition->displayName);
    if (session->isQDSession()) return sendNotification(kExecuteQDProductStateMachine, *session);
    if (!checkBetaVersionInstalled(*session)) sendNotification(kValidateProductDownloadWorkflow, *session);
}

void initDownloadWorkflow(ProductPtr product) {
    if (!hasLanguageSet(*product)) {
        return log.warn(
            "Localized Product or preferences is null. May be no best language is available for this product");
    }
    if (!product->isApplicable()) product = findSubstitute(product);
    if (!product) return;

    if (!needsInstallation(*product)) {
        log.warn("Product is either already installed or product workflow is already going on %s ",
                 product->definition->displayName);
        const bool installed = product->installedOnMachine || product->justInstalled;
        if (installed && !product->uninstallRequested && !product->olderVersionUninstallPending)
            answerAsInstalled(*product);
        return;
    }
    if (const SessionPtr stopped = product->isBusy ? findStoppedSession(*product) : nullptr) {
        if (stopped->isQDSession()) return sendNotification(kHandleQDErrorRetry, *stopped);
        return sendNotification(kProductRetryButtonClicked, std::string(product->key));
    }
    if (!refusedWhileClosing(*product)) startInstallSession(product);
}

// Uninstallation.

/// The request comes up again when the last session has stopped.
void cancelAndUninstallLater(SingleProductSession& stopped) {
    const ProductDefinition& definition = *stopped.productData->definition;
    globalSession().sessionData.inputDownloadRequests.push_back(
        {.qorCode = definition.code, .productVersion = definition.version, .action = InputDownloadRequest::kUninstall});
    if (getInstallerLibraryBridge().getProductInstallStatus(definition.code, definition.version, definition.platform)) {
        sendNotification(kCancelQDProductOperation, stopped);
    }
}

void handleUninstallOfBusyProduct(const ProductSessionData& product) {
    const SessionPtr stopped = findStoppedSession(product);
    if (!stopped) return;
    if (product.uninstallRequested) {
        sendNotification(stopped->isQDSession() ? kHandleQDErrorRetry : kHandleRetryClicked, *stopped);
    } else if (stopped->isQDSession()) {
        cancelAndUninstallLater(*stopped);
    }
}

/// False while a patch of the product is being installed. One that an error has stopped is cancelled.
bool clearPatchOutOfTheWay(const ProductSessionData& product) {
    const SessionPtr patch = catalogProducts().findBusyQDVersion(product);
    if (!patch) return true;
    if (patch->runStatus == RunStatus::Running) {
        log.info("Ignoring uninstall command as product is getting updated!");
        return false;
    }
    log.info("Canceling the patch version in error state before starting uninstall!");
    sendNotification(kCancelQDProductOperation, *patch);
    return true;
}

bool mayUninstall(const ProductSessionData& product) {
    if (!product.isUninstallable) {
        log.warn("Looks like Quillmere cannot uninstall %s !", product.definition->displayName);
        return false;
    }
    if (product.isBusy) {
        handleUninstallOfBusyProduct(product);
        log.warn("Productworkflow is already going on or cannot be uninstalled %s ", product.definition->displayName);
        return false;
    }
    if (product.isQDInstallerProduct() && !clearPatchOutOfTheWay(product)) return false;
    return !refusedWhileClosing(product);
}

/// `parent` is null unless an installing session asks for the removal. False when no session could be opened.
bool startUninstallSession(const ProductPtr& product, const OlderVersionUninstallRequest* parent) {
    if (parent == nullptr) {
        product->isBusy = true;
        product->olderVersionBusy = false;
    }
    product->uninstallRequested = true;

    const SessionPtr session = newSession(product, QDWorkflowType::QD_UNINSTALL_WORKFLOW);
    session->setState(ProductSessionWorkflow::WORKFLOW_UNINSTALL, session->state(), RunStatus::Running);
    session->queueSignal = kExecuteProductUninstallWorkflow;
    session->appUpdate = product->olderVersionUninstallPending;
    if (parent != nullptr) {
        session->notifyParentOnClose = parent->fromAppUpdate;
        session->parentSessionKey = parent->sessionKey;
        session->keepAppPreferences = true;
    }
    if (product->updatePending || session->appUpdate) session->requestContext = product->requestContext;
    if (!openSession(session)) return false;

    // The installing session has passed the prompts and the check, and holds the place in the queue.
    if (session->appUpdate) session->setUninstallState(UninstallState::WAIT_UNINSTALL_STATE);
    sendNotification(session->isQDSession() ? kExecuteQDProductStateMachine : kExecuteProductUninstallWorkflow,
                     *session);
    return true;
}

void initUninstallWorkflow(const ProductPtr& product, const OlderVersionUninstallRequest* parent) {
    if (!product) return log.warn("invalid product session for uninstalling");
    if (mayUninstall(*product) && startUninstallSession(product, parent)) return;

    // An installing session must not wait for a removal that will never end.
    if (std::exchange(product->olderVersionUninstallPending, false) && parent != nullptr) {
        handOffOlderVersionUninstall(parent->sessionKey);
    }
}

}  // namespace

InitializeProductSessionCommand::InitializeProductSessionCommand()
    : BaseCommand({{kInitDownloadWorkflow, Handler::Install}, {kInitUninstallWorkflow, Handler::Uninstall}}) {}

void InitializeProductSessionCommand::execute(const Notification& notification) {
    if (notification.getType() == kAppUpdateType) {
        const auto& request = notification.body<OlderVersionUninstallRequest>();
        return initUninstallWorkflow(request.productData, &request);
    }
    const ProductPtr product = notification.body<ProductSessionData>().shared_from_this();
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Install: return initDownloadWorkflow(product);
        case Handler::Uninstall: return initUninstallWorkflow(product, nullptr);
    }
}

}  // namespace orvane::Pellworth
