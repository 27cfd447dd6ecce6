#include "ui/errors/DownloadErrorVo.h"

#include <array>

#include "ui/errors/ErrorRule.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"DownloadErrorVo"};

/// Which code follows the description.
enum class Suffix { ReportedType, ReportedCode, NotFound, Hidden };

using Rule = ErrorRule<Suffix>;

constexpr Rule kOtherError{"", "DownloadErrors/commonDownloadErr"};

constexpr std::array kErrorRules{
    Rule{"InvalidUrl", "DownloadErrors/commonDownloadErr", Suffix::NotFound},
    Rule{"GenericFileError", "DownloadErrors/writeError"},
    Rule{"writePermissionFailure", "DownloadErrors/writeError"},
    Rule{"UpdateWritePermissionFailure", "UpdateErrors/fileWriteError"},
    Rule{"DiskFullError", "DownloadErrors/diskSpaceError"},
    Rule{"InvalidDownloadFile", "DownloadErrors/InvalidFile"},
    Rule{"ServerUnresponsive", "DownloadErrors/networkUnavailable", Suffix::Hidden, ErrCategory::Recoverable},
    Rule{"networkDisconnect", "DownloadErrors/networkUnavailable", Suffix::Hidden, ErrCategory::Recoverable},
    Rule{"BadPath", "DownloadErrors/pathUnavailableFatal"},
    Rule{"LongPathError", "DownloadErrors/maxPathErr"},
    Rule{"ProxyAuthenticationFailure", "DownloadErrors/commonDownloadErr", Suffix::ReportedType,
         ErrCategory::AuthProxy},
    Rule{"UpdateGenericHttpFailure", "DownloadErrors/commonDownloadErr"},
    Rule{"GenericHttpFailure", "DownloadErrors/genericHTTPError", Suffix::ReportedCode},
    Rule{"InvalidWebfeed", "DownloadErrors/InvalidFile", Suffix::ReportedCode},
    Rule{"UpdaterInvalidFileError", "InstallErrors/zelReinstallErr", Suffix::ReportedCode},
    Rule{"UpdaterSubSystemAlreadyRunningError", "UpdateErrors/vpkuAlreadyRunningErr", Suffix::ReportedCode},
    Rule{"UpdaterNotRunning", "InstallErrors/relaunchVPK"},
    Rule{"UCStuckSignalError", "UpdateErrors/vpkuAlreadyRunningErr"},
    Rule{"GenericCFUError", "DownloadErrors/commonDownloadErr", Suffix::ReportedCode},
    Rule{"UnknownError", "DownloadErrors/commonDownloadErr", Suffix::ReportedCode},
    Rule{"UpdaterUACError", "InstallErrors/adminPriviledgeErr"},
};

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

    const Rule& rule = findErrorRule(kErrorRules, errType, kOtherError);
    errCategory = rule.category;
    errDesc = rule.errDesc;
    if (errType == "DiskFullError") errDescParameters.push_back({document.text("//driveName")});
    if (errType == "networkDisconnect") showScrim = true;
    if (errType == "UpdaterInvalidFileError") errorLink = reinstallLink();

    if (rule.extra == Suffix::NotFound) suffixCode = "404";
    if (rule.extra == Suffix::ReportedCode) suffixCode = errCode;
    if (rule.extra == Suffix::Hidden) showCodeSuffix = false;
    if (showCodeSuffix && !suffixCode.empty()) setCodeSuffix(suffixCode);
}

}  // namespace orvane::Pellworth
