#include "ui/analytics/EventCompletion.h"

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/analytics/AnalyticsEventXml.h"
#include "updates/SingleUpdateSession.h"

namespace orvane::Pellworth {
namespace {

/// `firstEventCode` is the event that opens the operation, which alone says where the request came from.
void identifyProduct(AnalyticsEventVo& event, const ProductSessionData& product, std::string_view firstEventCode) {
    event.productCode = product.definition->code;
    event.productVersion = product.definition->version;
    event.productName = product.definition->displayName;
    if (event.eventCode == firstEventCode) {
        event.params["ZELM_REQUEST_ORIGINATING_SOURCE_PVALUE"] = product.actionListId.empty() ? "ZEL" : "ORVANE_COM";
    }
    if (product.isUpdateOperation) event.params["Auto_Update"] = "true";
}

void completeFrom(AnalyticsEventVo& event, const ProductSessionData& product) {
    identifyProduct(event, product, "ZELM_DL_START");
    const ProdPreferences* const preferences = product.preferences.get();
    event.requestSource = product.source;
    event.productLanguage = preferences ? preferences->installLanguage : "";
    event.installLocationKind = preferences && !preferences->installLocation.empty() ? "Modified" : "Default";
}

void completeFrom(AnalyticsEventVo& event, const SingleProductSession& session) {
    completeFrom(event, *session.productData);
    const InstallationResult& result = session.lastResult;
    event.sessionKey = session.nativeSession.sessionKey;
    event.installCompleteStatus = result.installStatus;
    if (event.conflictingProcesses.empty()) event.conflictingProcesses = result.errorSubCodes;
    if (isErrorEvent(event) && session.isQDSession() && !result.errorMessageText.empty()) {
        event.params["Error_Subcode_Details"] = result.errorMessageText;
    }
}

const UpdatesInfo* updateConcerned(const AnalyticsEventVo& event, const SingleUpdateSession& session) {
    const std::string& code = event.eventCode;
    const bool failed = isOneOf(code, {"ZELM_APPS_UPDATE_ERROR", "ZELM_APPS_UPDATE_FAIL"});
    if (isOneOf(code, {"ZELM_APPS_UPDATE_DL_START", "ZELM_APPS_UPDATE_DL_CANCEL", "ZELM_APPS_UPDATE_DL_END"}) ||
        (failed && event.errorType == "DownloadError")) {
        return session.getCurrentDownloadUpdate();
    }
    if (isOneOf(code,
                {"ZELM_APPS_UPDATE_INSTALL_START", "ZELM_APPS_UPDATE_INSTALL_CANCEL", "ZELM_APPS_UPDATE_SUCCESS"}) ||
        (failed && event.errorType == "InstallationError")) {
        return session.getCurrentInstallUpdate();
    }
    return nullptr;
}

void completeFrom(AnalyticsEventVo& event, const SingleUpdateSession& session) {
    identifyProduct(event, *session.productData, "ZELM_APPS_UPDATE_DL_START");
    event.productLanguage = globalSession().prodPreferences.installLanguage;
    if (event.conflictingProcesses.empty()) event.conflictingProcesses = session.conflictDetail;
    if (session.start.updateAfterInstall) event.isUpdateAfterInstall = true;
    if (const UpdatesInfo* update = updateConcerned(event, session)) event.updateId = update->refId;
}

}  // namespace

void completeEvent(AnalyticsEventVo& event) {
    event.sessionId = globalSession().sessionData.workflowSession.sessionKey;
    if (const auto session = event.productSession.lock()) completeFrom(event, *session);
    if (const auto product = event.productData.lock()) completeFrom(event, *product);
    if (const auto session = event.updateSession.lock()) completeFrom(event, *session);
}

bool isErrorEvent(const AnalyticsEventVo& event) {
    return isOneOf(event.eventCode,
                   {"ZELM_ERROR", "ZELM_APPS_UPDATE_ERROR", "ZELM_APPS_UPDATE_FAIL", "ZELM_RESOURCE_ERROR"});
}

}  // namespace orvane::Pellworth
