// What the user, the analytics and the container learn of an error.

#include <algorithm>

#include "catalog/container/ProductsContainer.h"
#include "catalog/definition/ChannelInfo.h"
#include "core/GlobalDataProxy.h"
#include "host/VostrelBLManager.h"
#include "install/commands/qd/QDMachine.h"
#include "install/setup/SetupErrorTexts.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "panel/StatusMessages.h"
#include "sessions/SessionAnalytics.h"
#include "ui/ProxyDialogueVo.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/BaseErrorVo.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth::qd {
namespace {

QDWorkflowType wordingFor(const SingleProductSession& session, bool replacesOlderVersion) {
    return isInstall(session) && replacesOlderVersion ? QD_UPDATE_WORKFLOW : session.workflowType;
}

/// The event of an uninstallation has no code.
const char* errorEventCode(QDWorkflowType wordedAs, bool isResource, bool endedOperation) {
    if (wordedAs == QD_UNINSTALL_WORKFLOW) return "";
    if (isResource) return "ZELM_RESOURCE_ERROR";
    if (wordedAs == QD_INSTALL_WORKFLOW) return "ZELM_ERROR";
    return endedOperation ? "ZELM_APPS_UPDATE_FAIL" : "ZELM_APPS_UPDATE_ERROR";
}

void announceError(const SingleProductSession& session, const BaseErrorVo& error, QDWorkflowType wordedAs,
                   std::string progress) {
    if (isUninstall(session)) moduleManager().container.enableQuit();
    sendProductDeploymentEvent(*session.productData, {.eventType = errorEventType(wordedAs),
                                                      .errorType = error.errType,
                                                      .errorCode = error.errCode,
                                                      .progress = std::move(progress)});
}

// Errors that the set-up process reports.

/// Whether a retry may install the product with the other installer.
bool isFailOverErrorCode(const SingleProductSession& session, int code) {
    const ProductSessionData& product = *session.productData;
    const ProductDefinition& definition = *product.definition;
    if (getInstallerLibraryBridge().getProductInstallStatus(definition.code, definition.version, definition.platform)) {
        return false;
    }
    if (session.previousVersionListed && catalogProducts().queryInstalledQDVersion(product)) return false;

    const FeatureContainer& features = globalData().features;
    if (features.isDisabled(FeatureId::QDErrorCodes)) return false;
    const XMLParser list = XMLParser::fromString(features.getValueById(FeatureId::QDErrorCodes));
    if (!list) return false;
    return std::ranges::any_of(list.stringValueListForXQuery("//error-codes/error-code"),
                               [code](const std::string& listed) { return StringUtils::stringToInt(listed) == code; });
}

/// Asks for the credentials of the proxy; the answer retries or cancels the run. A run that loses the dialog to another
/// shows its error after all, so that it can be retried from its row.
void registerErrorDialogActions(SingleProductSession& session, BaseErrorVo error) {
    describeSetupError(error, SetupCode::kProxyAuthentication, session.workflowType,
                       wordingFor(session, session.appUpdate));
    const auto showError = [waiting = std::weak_ptr(session.shared()), error]() mutable {
        if (const auto run = waiting.lock()) run->productData->showError(error);
    };
    raiseProxyDialog({.cancelNotification = {kCancelQDProductOperation, session},
                      .continueNotification = {kHandleQDErrorRetry, session},
                      .globalError = false,
                      .onDisplaced = showError});
    sendAnalytics({.eventCode = errorEventCode(session.workflowType, /*isResource=*/false, /*endedOperation=*/true),
                   .errorType = "DownloadError",
                   .productSession = session.shared()});
}

void handleConflictingProcesses(SingleProductSession& session, const BaseErrorVo& error, const SetupMessage& message) {
    session.runStatus = RunStatus::Recoverable;
    if (session.productData->isUpdateOperation) {
        log.info("Canceling session because conflicting process error faced during auto update.");
        return cancelSilently(session);
    }
    const std::vector<std::string> processes = message.conflictingProcesses();
    session.lastResult.errorSubCodes = processes.empty() ? "" : StringUtils::join(processes, " ,") + " ";
    getConflictingProcessPopup(session, error, processes);
}

void linkSummary(const SingleProductSession& session, BaseErrorVo& error) {
    const std::string path = FileUtils::appendPath(session.nativeSession.tempPath, "Summary.htm");
    if (FileUtils::exists(path)) error.errorLink = {.type = LinkType::File, .text = "MoreInformation", .target = path};
}

void setErrorType(AnalyticsEventVo& event, SetupErrorType type, const LocalizedProduct* languageSet) {
    switch (type) {
        case SetupErrorType::Extraction: event.errorType = "ExtractionError"; break;
        case SetupErrorType::Installation: event.errorType = "InstallationError"; break;
        case SetupErrorType::Generic: event.errorType = "GenericError"; break;
        case SetupErrorType::Download:
            event.errorType = "DownloadError";
            event.params["Error_Subcode_Download_Detail"] =
                languageSet != nullptr && languageSet->channel ? languageSet->channel->secureCdn : "";
    }
}

/// Returns the event that reports the error; none when the error is not to be shown.
std::optional<AnalyticsEventVo> populateErrorDetailsForQDTVBError(SingleProductSession& session, BaseErrorVo& error,
                                                                  const SetupMessage& message) {
    const int code = message.errorCode;
    error.errType = error.errCode = message.errorCodeText;
    session.failOver = isFailOverErrorCode(session, code);
    session.lastResult.errorMessageText = message.details;

    if (code == SetupCode::kProxyAuthentication) {
        registerErrorDialogActions(session, error);
        return std::nullopt;
    }
    if (code == SetupCode::kConflictingProcesses) {
        handleConflictingProcesses(session, error, message);
        return std::nullopt;
    }
    if (code == SetupCode::kNetworkUnavailable) session.runStatus = RunStatus::Recoverable;

    const QDWorkflowType wordedAs = wordingFor(session, session.appUpdate);
    describeSetupError(error, code, session.workflowType, wordedAs);
    linkSummary(session, error);
    announceError(session, error, wordedAs, message.overallPercentText);

    AnalyticsEventVo event{.eventCode = errorEventCode(wordedAs, isResourceError(code),
                                                       message.progressType == QDProgressType::FatalError)};
    setErrorType(event, typeOfSetupError(error), session.productData->localizedProduct);
    return event;
}

// Errors that the panel finds.

AnalyticsEventVo populateErrorDetailsForPanelError(SingleProductSession& session, BaseErrorVo& error,
                                                   PanelErrorCode code) {
    error.errType = error.errCode = std::to_string(static_cast<int>(code));
    session.lastProgressType = QDProgressType::RecoverableError;
    session.lastResult.errorMessageText.clear();
    if (code == PanelErrorCode::SetupTerminated) session.setQDState(QD_INITIALIZE_SETUP);

    if (isUninstall(session)) sendUninstallErrorAnalytics(session);
    const QDWorkflowType wordedAs = wordingFor(session, session.hasUpdatesAfterInstall());
    describePanelError(error, code, session.workflowType, wordedAs);
    announceError(session, error, wordedAs, std::to_string(session.overallPercent));
    return {.eventCode = errorEventCode(wordedAs, code == PanelErrorCode::OSComponentMissing, /*endedOperation=*/false),
            .errorType = "GenericError"};
}

}  // namespace

bool populateErrorDetails(SingleProductSession& session, BaseErrorVo& error, const ErrorCause& cause) {
    std::optional<AnalyticsEventVo> event;
    if (const auto* message = std::get_if<SetupMessage>(&cause)) {
        event = populateErrorDetailsForQDTVBError(session, error, *message);
        populateErrorDetailsForQDPackageError(session, *message);
    } else {
        event = populateErrorDetailsForPanelError(session, error, std::get<PanelErrorCode>(cause));
    }
    if (!event) return true;

    event->errorCode = error.errCode;
    event->productSession = session.shared();
    sendAnalytics(std::move(*event));
    return false;
}

}  // namespace orvane::Pellworth::qd
