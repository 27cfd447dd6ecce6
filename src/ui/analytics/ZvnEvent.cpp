#include "ui/analytics/ZvnEvent.h"

#include <optional>

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "panel/ProductWorkflows.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/analytics/EventCompletion.h"
#include "updates/SingleUpdateSession.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using Event = AnalyticsEventVo;

/// A field of the event that one event code reports under a name.
struct ReportedField {
    std::string_view eventCode;
    std::string_view name;
    std::string Event::*field;
};

constexpr ReportedField kReportedFields[]{
    {"ZELM_WENDLE_LANG_CONFLICT", "ZELM_WENDLE_Lang_Conflict_Type", &Event::wendleLangConflictType},
    {"ZELM_WENDLE_LANG_CONFLICT", "ZELM_WENDLE_Lang", &Event::wendleLang},
    {"ZELM_LAUNCHAPP", "ZELM_LAUNCHAPP_SOURCE_PVALUE", &Event::launchSource},
    {"ZELM_TARNWICK_QMBANNER", "ZELM_TARNWICK_QMBANNER_ACTION_PVALUE", &Event::bannerAction},
    {"ZELM_TARNWICK_VARNELBANNER", "ZELM_TARNWICK_VARNEL_SEARCH_PVALUE", &Event::varnelSearch},
    {"ZELM_TARNWICK_VARNELBANNER", "ZELM_TARNWICK_VARNEL_SEARCH_ACTION_PVALUE", &Event::varnelSearchAction},
    {"ZELM_TARNWICK_OLDMACMSG", "ZELM_TARNWICK_OLDMACMSG_ACTION_PVALUE", &Event::oldMacMsgAction},
    {"ZELM_TARNWICK_QMUPDATEALL", "ZELM_TARNWICK_QMUPDATEALL_ACTION_PVALUE", &Event::updateAllAction},
    {"ZELM_TARNWICK_FILTER", "ZELM_TARNWICK_FILTER_PVALUE", &Event::filter},
    {"ZELM_TARNWICK_FILTER", "ZELM_TARNWICK_FILTER_ORIGIN_PVALUE", &Event::filterOrigin},
    {"ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG", "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG_ACTION_PVALUE",
     &Event::conflictingProcessDialogAction},
    {"ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG", "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG_LIST_PVALUE",
     &Event::conflictingProcesses},
    {"ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG", "ZELM_TARNWICK_CONFLICTINGPROCESS_DIALOG_SOURCE_PVALUE",
     &Event::productCode},
    {"ZELM_TARNWICK_DOWNLOAD_CONFLICTINGPROCESS_DIALOG",
     "ZELM_TARNWICK_DOWNLOAD_CONFLICTINGPROCESS_DIALOG_SOURCE_PVALUE", &Event::productCode},
};

void addIdentity(const Event& event, EventParams& params) {
    params.add("Session_ID", event.sessionId);
    if (!isOneOf(event.eventCode, {"ZELM_APPS_UNINSTALL_START", "ZELM_APPS_UNINSTALL_END", "ZELM_APPS_UNINSTALL_ERROR",
                                   "ZELM_APPS_UNINSTALL_CANCEL"})) {
        params.add("DL_Init", event.requestSource);
    }
    if (!event.productCode.empty()) {
        params.add("Product_ID", event.productCode)
            .add("Product_Version", event.productVersion)
            .add("Product_Language", event.productLanguage)
            .addUnlessEmpty("Sequence_ID", event.sessionKey);
    }
    if (!event.updateId.empty()) params.add("Update_ID", event.updateId).add("Product_Language", event.productLanguage);
}

void addUpdateDetails(const Event& event, EventParams& params) {
    if (isOneOf(event.eventCode, {"ZELM_APPS_UPDATE_DL_START", "ZELM_APPS_UPDATE_DL_CANCEL", "ZELM_APPS_UPDATE_DL_END",
                                  "ZELM_APPS_UPDATE_INSTALL_START", "ZELM_APPS_UPDATE_INSTALL_CANCEL",
                                  "ZELM_APPS_UPDATE_SUCCESS", "ZELM_APPS_UPDATE_FAIL", "ZELM_APPS_UPDATE_ERROR"})) {
        params.add("ZELM_IsUpdateAfterInstall", event.isUpdateAfterInstall ? "Yes" : "No");
    }
    if (event.eventCode == "ZELM_APPS_UPDATE_INSTALL_START") {
        params.add("ZELM_Pref_Upg_LstProds", getProductsCodeVersionList());
    }
}

void addErrorDetails(const Event& event, EventParams& params) {
    if (!isErrorEvent(event)) return;
    params.add("Error_Type", event.errorType)
        .add("Error_Code", event.errorCode)
        .addUnlessEmpty("Error_Subcode", event.errorSubcode)
        .addUnlessEmpty("Error_Info", event.errorInfo);

    if (event.eventCode != "ZELM_APPS_UPDATE_FAIL") return;
    if (event.errorType == "DownloadError") params.add("ZELM_Failure_Scenario", "Download");
    if (event.errorType == "InstallationError") params.add("ZELM_Failure_Scenario", "Install");
}

void addInstallDetails(const Event& event, EventParams& params) {
    if (!isOneOf(event.eventCode,
                 {"ZELM_APPS_INSTALL_PROGRESS", "ZELM_APPS_INSTALL_COMPLETE", "ZELM_APPS_COUNT_KTR_INSTALLS"})) {
        return;
    }
    params.add("PREVO_VPK_NON_KTR", "ZELM")
        .add("PREVO_WorkflowContext", "zelminstall")
        .add("PREVO_InstallSessionID", event.sessionId)
        .add("Acquisition_Channel", event.requestSource)
        .add("PREVO_InstallOptions_Location", event.installLocationKind)
        .add("PREVO_InstallOptions_Lang", event.productLanguage)
        .add("PREVO_Progress_Conflicting", event.conflictingProcesses)
        .addUnlessEmpty("PREVO_InstallComplete_Status", event.installCompleteStatus)
        .add("User_Device_RAM", globalData().systemInfo.systemRam)
        .add("User_Device_HDD", globalData().systemInfo.sysDrive);
}

void addCancelledDownload(const SingleProductSession& session, EventParams& params) {
    const std::string percent = std::to_string(session.downloadPercent);
    const double kilobitsPerSecond = static_cast<double>(session.progress.bytesPerSecond * 8) / 1024;
    const std::vector<std::string> activeProducts = productSessions().getActiveProductCodes();
    params.add("ZELM_installorupdate_progress", percent)
        .add("PREVO_DownloadRate", StringUtils::doubleToString(kilobitsPerSecond))
        .add("ZELM_DL_Complete_BefCancel", percent)
        .add("ZELM_Install_Upgrade_BtnClickTime", std::to_string(session.progress.elapsedSeconds))
        .add("ZELM_APPS_DL_Cancel_QueueLst_Count", std::to_string(activeProducts.size()))
        .add("ZELM_APPS_DL_Cancel_QueueLst", StringUtils::join(activeProducts, ","));
}

/// How far a product session had come when it was cancelled or failed.
void addProgress(const Event& event, EventParams& params) {
    const auto session = event.productSession.lock();
    if (!session) return;

    const std::string& code = event.eventCode;
    if (isOneOf(code, {"ZELM_APPS_DL_CANCEL", "ZELM_APPS_QD_CANCEL"})) addCancelledDownload(*session, params);
    if (isOneOf(code, {"ZELM_APPS_INSTALL_CANCEL", "ZELM_APPS_QD_CANCEL"})) {
        params.add("ZELM_installorupdate_progress", std::to_string(session->installPercent));
    }
    if (session->overallPercent != kUnknownPercent &&
        isOneOf(code, {"ZELM_APPS_QD_CANCEL", "ZELM_ERROR", "ZELM_APPS_UPDATE_ERROR", "ZELM_APPS_UPDATE_FAIL",
                       "ZELM_APPS_UPDATE_DL_CANCEL", "ZELM_APPS_DL_CANCEL", "ZELM_QD_PACKAGE_ERROR",
                       "ZELM_APPS_UPDATE_INSTALL_CANCEL"})) {
        params.add("ZELM_qdProgress", std::to_string(session->overallPercent));
    }
}

void addUpgradeChoice(const Event& event, EventParams& params) {
    using enum PrefUpgradeReturnLocation;
    if (event.prefUpgradeReturnLocation != NotSet) {
        params.add("ZELM_Pref_Upg_Ret_Loc", event.prefUpgradeReturnLocation == Panel ? "Tarnwick" : "Settings");
    }
    params.add("ZELM_Pref_Upg_Ret", event.prefUpgradeRetain ? "Retain" : "Upgrade");
}

void addUserChoices(const Event& event, EventParams& params) {
    if (event.eventCode == "ZELM_LEARN_TUT") params.add("ZELM_LearnTut_Source", "Apps");
    if (event.eventCode == "ZELM_APPS_INSTALL_UPDATE_PREFUPGRET") addUpgradeChoice(event, params);
    for (const auto& [eventCode, name, field] : kReportedFields) {
        if (eventCode == event.eventCode) params.add(name, event.*field);
    }
}

std::optional<InstallerType> installerTypeOf(const Event& event) {
    if (const auto session = event.productSession.lock()) return session->getInstallerType();
    if (const auto session = event.updateSession.lock()) return session->productData->installerType();
    if (const auto product = event.productData.lock()) return product->installerType();
    return std::nullopt;
}

std::string_view buildName(InstallerType type) {
    switch (type) {
        case InstallerType::MsiPackage: return "MSI";
        case InstallerType::ApplePackage: return "PKG";
        case InstallerType::Application: return "APP";
        case InstallerType::QDPackage: return "QD";
        default: return "PLOV";
    }
}

void addInstallerBuild(const Event& event, EventParams& params) {
    if (isOneOf(event.eventCode,
                {"ZELM_TARNWICK_QMBANNER", "ZELM_TARNWICK_OLDMACMSG", "ZELM_TARNWICK_QMUPDATEALL",
                 "ZELM_TARNWICK_ViewMobileApps", "ZELM_TARNWICK_FILTER", "ZELM_TARNWICK_AppUpDateToLatest_Dialog"})) {
        return;
    }
    if (const auto type = installerTypeOf(event)) params.add("ZELM_KOVAR_BUILD_PVALUE", buildName(*type));
}

}  // namespace

ZvnEvent buildZvnEvent(const AnalyticsEventVo& event) {
    ZvnEvent zvn{.eventCode = event.eventCode,
                 .eventSubCode = event.eventSubCode.empty() ? "NULL_SUB_CODE" : event.eventSubCode};
    addIdentity(event, zvn.params);
    addUpdateDetails(event, zvn.params);
    addErrorDetails(event, zvn.params);
    addInstallDetails(event, zvn.params);
    addProgress(event, zvn.params);
    addUserChoices(event, zvn.params);
    addInstallerBuild(event, zvn.params);
    for (const auto& [name, value] : event.params) zvn.params.add(name, value);
    return zvn;
}

}  // namespace orvane::Pellworth
