#include "ui/errors/InstallationErrorVo.h"

#include <algorithm>
#include <array>

#include "core/Configuration.h"
#include "panel/ConflictingProcessDescList.h"
#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/ConflictingProcessList.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"InstallationErrorVo"};

/// The error type of a document that carries the installer's exit code.
constexpr std::string_view kInstallerExitType = "JXCode";
constexpr int kConflictingProcessesExitCode = 19;
constexpr int kOtherInstallerRunningExitCode = 36;

enum class Detail { None, SummaryLink, RequirementsLink, InstallLocation };

struct ExitCodeRule {
    int exitCode;
    std::string_view errDesc;
    Detail detail = Detail::None;
};

constexpr ExitCodeRule kOtherExitCode{0, "InstallErrors/criticalInstallErr", Detail::SummaryLink};

constexpr std::array kExitCodeRules{
    ExitCodeRule{6, "InstallErrors/doneWithError", Detail::SummaryLink},
    ExitCodeRule{9, "InstallErrors/systemReqErr", Detail::RequirementsLink},
    ExitCodeRule{10, "InstallErrors/installPathErr", Detail::InstallLocation},
    ExitCodeRule{11, "InstallErrors/vpkRunningErr"},
    ExitCodeRule{14, "InstallErrors/adminPriviledgeErr"},
    ExitCodeRule{15, "InstallErrors/SyncFailureError", Detail::SummaryLink},
    ExitCodeRule{20, "InstallErrors/installPathErr", Detail::InstallLocation},
    ExitCodeRule{22, "InstallErrors/installPathErr", Detail::InstallLocation},
    ExitCodeRule{23, "InstallErrors/systemReqErr", Detail::RequirementsLink},
    ExitCodeRule{25, "PreferenceErrors/maxPathErr", Detail::InstallLocation},
    ExitCodeRule{26, "DownloadErrors/InvalidFile"},
    ExitCodeRule{30, "InstallErrors/diskSpaceErr", Detail::InstallLocation},
    ExitCodeRule{31, "InstallErrors/diskSpaceErr", Detail::InstallLocation},
    ExitCodeRule{kOtherInstallerRunningExitCode, "InstallErrors/msiRunningErr"},
    ExitCodeRule{37, "DownloadErrors/InvalidFile"},
};

const ExitCodeRule& ruleFor(int exitCode) {
    const auto* rule = std::ranges::find(kExitCodeRules, exitCode, &ExitCodeRule::exitCode);
    return rule == kExitCodeRules.end() ? kOtherExitCode : *rule;
}

}  // namespace

InstallationErrorVo::InstallationErrorVo(SingleProductSession& session)
    : BaseErrorVo("$$$/ZELM/Tarnwick/Common/InstallErrorLink"), session_(session) {}

void InstallationErrorVo::initFromInstallErrorXml(const std::string& errorXml, bool isUpdate) {
    const XMLParser document = XMLParser::fromString(errorXml);
    errTitle = failedOperationTitle(isUpdate);
    errCategory = ErrCategory::FatalWithRetry;
    errType = document.text("//output/errorType");
    if (errType != kInstallerExitType) return mapInstallErrorType();

    errCode = readInstallerCodes(document);
    mapInstallExitCode(document);
}

void InstallationErrorVo::initFromUninstallErrorXml(const std::string& errorXml) {
    const XMLParser document = XMLParser::fromString(errorXml);
    subTitleGlosID = "ErrorUninstalling";
    errCategory = ErrCategory::FatalWithRetry;
    errType = document.text("//output/errorType");

    std::string exitText;
    if (errType == kInstallerExitType) {
        exitText = readInstallerCodes(document);
        mapUninstallExitCode(document);
    } else {
        errDesc = "uninstallError";
    }

    AnalyticsEventVo event{.eventCode = "ZELM_APPS_UNINSTALL_ERROR", .productSession = session_.shared()};
    event.params["Error_Type"] = "Uninstallation Error";
    if (document) {
        event.params["Error_Code"] = exitText;
        event.params["Error_Subcode"] = errorSubCode;
        const std::string& details = session_.lastResult.errorMessageText;
        if (!details.empty()) event.params["Error_Subcode_Details"] = details;
    }
    sendAnalytics(std::move(event));
}

std::string InstallationErrorVo::readInstallerCodes(const XMLParser& document) {
    std::string exitText = document.text("//output/exitCode");
    exitCode = static_cast<int>(StringUtils::stringToInt64(exitText));
    errorSubCode = session_.lastResult.errorCodeText;
    log.warn("Error has come from JX with error code -  - (%d)", exitCode);
    return exitText;
}

void InstallationErrorVo::mapInstallErrorType() {
    if (errType == "VPKCorrupt") {
        errDesc = "InstallErrors/zelReinstallErr";
        errorLink = reinstallLink();
    } else if (errType == "VPKHelperFailure") {
        errDesc = "InstallErrors/relaunchVPK";
    } else {
        errType = "GenericInstallError";
        errDesc = "InstallErrors/InitializeFailed";
    }
}

void InstallationErrorVo::mapInstallExitCode(const XMLParser& document) {
    if (configuration().simulateJXCode >= 0) exitCode = configuration().simulateJXCode;
    if (exitCode == kConflictingProcessesExitCode) return readConflictingProcesses(document);

    const ExitCodeRule& rule = ruleFor(exitCode);
    errDesc = rule.errDesc;
    installLocationError = rule.detail == Detail::InstallLocation;
    if (rule.detail == Detail::SummaryLink) errorLink = summaryLink();
    if (rule.detail == Detail::RequirementsLink) errorLink = {.text = "MoreInformation", .target = "Common/sysReqLink"};
    if (showExitCode && exitCode != kNoExitCode) setCodeSuffix(std::to_string(exitCode));
}

void InstallationErrorVo::mapUninstallExitCode(const XMLParser& document) {
    if (exitCode == kConflictingProcessesExitCode) return readConflictingProcesses(document);

    errDesc = exitCode == kOtherInstallerRunningExitCode ? "InstallErrors/msiRunningErr"
                                                         : "UninstallErrors/criticalUninstallErr";
    errorLink = summaryLink();
}

void InstallationErrorVo::readConflictingProcesses(const XMLParser& document) {
    errCategory = ErrCategory::Recoverable;
    errDesc = "InstallErrors/conflictingProcessErr";
    const ConflictingProcessList processes = parseConflictingProcessList(document.text("//output/conflicting_process"));
    buildConflictingProcessDescList(processes.blockingNames, processes.warningNames, *this);
}

Hyperlink InstallationErrorVo::summaryLink() const {
    return {.type = LinkType::File,
            .text = "MoreInformation",
            .target = FileUtils::appendPath(session_.nativeSession.tempPath, "Summary.htm")};
}

}  // namespace orvane::Pellworth
