#include "ui/errors/DownloadErrorVo.h"

#include <algorithm>
#include <array>

#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"DownloadErrorVo"};

/// Which code follows the description.
enum class Suffix { ReportedType, ReportedCode, NotFound, Hidden };

struct ErrorRule {
    std::string_view errType;
    std::string_view errDesc;
    Suffix suffix = Suffix::ReportedType;
    ErrCategory category = ErrCategory::FatalWithRetry;
};

constexpr ErrorRule kOtherError{"", "DownloadErrors/commonDownloadErr"};

constexpr std::array kErrorRules{
    ErrorRule{"InvalidUrl", "DownloadErrors/commonDownloadErr", Suffix::NotFound},
    ErrorRule{"GenericFileError", "DownloadErrors/writeError"},
    ErrorRule{"writePermissionFailure", "DownloadErrors/writeError"},
    ErrorRule{"UpdateWritePermissionFailure", "UpdateErrors/fileWriteError"},
    ErrorRule{"DiskFullError", "DownloadErrors/diskSpaceError"},
    ErrorRule{"InvalidDownloadFile", "DownloadErrors/InvalidFile"},
    ErrorRule{"ServerUnresponsive", "DownloadErrors/networkUnavailable", Suffix::Hidden, ErrCategory::Recoverable},
    ErrorRule{"networkDisconnect", "DownloadErrors/networkUnavailable", Suffix::Hidden, ErrCategory::Recoverable},
    ErrorRule{"BadPath", "DownloadErrors/pathUnavailableFatal"},
    ErrorRule{"LongPathError", "DownloadErrors/maxPathErr"},
    ErrorRule{"ProxyAuthenticationFailure", "DownloadErrors/commonDownloadErr", Suffix::ReportedType,
              ErrCategory::AuthProxy},
    ErrorRule{"UpdateGenericHttpFailure", "DownloadErrors/commonDownloadErr"},
    ErrorRule{"GenericHttpFailure", "DownloadErrors/genericHTTPError", Suffix::ReportedCode},
    ErrorRule{"InvalidWebfeed", "DownloadErrors/InvalidFile", Suffix::ReportedCode},
    ErrorRule{"UpdaterInvalidFileError", "InstallErrors/zelReinstallErr", Suffix::ReportedCode},
    ErrorRule{"UpdaterSubSystemAlreadyRunningError", "UpdateErrors/vpkuAlreadyRunningErr", Suffix::ReportedCode},
    ErrorRule{"UpdaterNotRunning", "InstallErrors/relaunchVPK"},
    ErrorRule{"UCStuckSignalError", "UpdateErrors/vpkuAlreadyRunningErr"},
    ErrorRule{"GenericCFUError", "DownloadErrors/commonDownloadErr", Suffix::ReportedCode},
    ErrorRule{"UnknownError", "DownloadErrors/commonDownloadErr", Suffix::ReportedCode},
    ErrorRule{"UpdaterUACError", "InstallErrors/adminPriviledgeErr"},
};

const ErrorRule& ruleFor(std::string_view errType) {
    const auto* rule = std::ranges::find(kErrorRules, errType, &ErrorRule::errType);
    return rule == kErrorRules.end() ? kOtherError : *rule;
}

}  // namespace

DownloadErrorVo::DownloadErrorVo() : BaseErrorVo("$$$/ZELM/Tarnwick/Common/DownloadErrorLink") {
    errCategory = ErrCategory::Recoverable;
}

void DownloadErrorVo::initFromErrorXml(const std::string& errorXml) {
    const XMLParser document = XMLParser::fromString(errorXml);
    if (!document) {
        errCategory = ErrCategory::FatalWithRetry;
        return;
    }
    errCode = document.text("//output/yrhErrorCode");
    suffixCode = document.text("//output/yrhErrorType");
    mapErrorType(document);
    log.warn("Error has come from YRH with error type - (%s) and error code - (%s)", suffixCode, errCode);
}

void DownloadErrorVo::mapErrorType(const XMLParser& document) {
    errTitle = "DownloadErrors/commonDownloadErrTitle";
    errType = document.text("//output/errorType");

    const ErrorRule& rule = ruleFor(errType);
    errCategory = rule.category;
    errDesc = rule.errDesc;
    if (errType == "DiskFullError") errDescParameters.push_back({document.text("//driveName")});
    if (errType == "networkDisconnect") showScrim = true;
    if (errType == "UpdaterInvalidFileError") errorLink = reinstallLink();

    if (rule.suffix == Suffix::NotFound) suffixCode = "404";
    if (rule.suffix == Suffix::ReportedCode) suffixCode = errCode;
    if (rule.suffix == Suffix::Hidden) showCodeSuffix = false;
    if (showCodeSuffix && !suffixCode.empty()) setCodeSuffix(suffixCode);
}

}  // namespace orvane::Pellworth
