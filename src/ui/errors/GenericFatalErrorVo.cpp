#include "ui/errors/GenericFatalErrorVo.h"

#include <array>

#include "ui/errors/ErrorRule.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr std::string_view kCommonTitle = "DownloadErrors/commonDownloadErrTitle";
constexpr std::string_view kSyncErrorTitle = "UpdateErrors/patchModeSyncErrorTitle";

/// Unlike the other tables of error types, this one names a title too.
struct Rule {
    std::string_view errType;
    std::string_view errDesc;
    ErrCategory category = ErrCategory::FatalWithRetry;
    std::string_view errTitle = kCommonTitle;
};

constexpr Rule kUnreadableError{"", "DownloadErrors/fatalDownloadErr"};
constexpr Rule kOtherError{"", "DownloadErrors/fatalDownloadErr", ErrCategory::Fatal};

constexpr std::array kErrorRules{
    Rule{"VPKCorrupt", "InstallErrors/zelReinstallErr", ErrCategory::Fatal},
    Rule{"AdminPrivilegeFailed", "InstallErrors/adminPriviledgeErr"},
    Rule{"mediaCorrupt", "DownloadErrors/InvalidFile"},
    Rule{"betaVersionInstalled", "InstallErrors/betaVersionErr"},
    Rule{"UCStuckSignalError", "UpdateErrors/vpkuAlreadyRunningErr", ErrCategory::FatalWithRetry, kSyncErrorTitle},
    Rule{"writePermissionFailure", "fileSystemError/writePermissionError", ErrCategory::FatalWithRetry,
         kSyncErrorTitle},
    Rule{"UpdaterUACError", "InstallErrors/adminPriviledgeErr"},
};

void wordRefusedElevation(BaseErrorVo& error, FatalErrorKind kind) {
    if (kind == FatalErrorKind::UpdateInstallErrorType) {
        error.errDesc = "UpdateErrors/adminPriviledgeUpdateErr";
    } else if (kind == FatalErrorKind::UninstallErrorType) {
        error.errDesc = "UninstallErrors/adminPriviledgeErr";
        error.subTitleGlosID = "ErrorUninstalling";
    }
}

}  // namespace

GenericFatalErrorVo::GenericFatalErrorVo() : BaseErrorVo("$$$/ZELM/Tarnwick/Common/GenericFatalErrorLink") {}

void GenericFatalErrorVo::initFromErrorXml(const std::string& errorXml, FatalErrorKind kind) {
    const XMLParser document = XMLParser::fromString(errorXml);
    if (document) errType = document.text("//output/errorType");

    const Rule& rule = document ? findErrorRule(kErrorRules, errType, kOtherError) : kUnreadableError;
    errTitle = rule.errTitle;
    errDesc = rule.errDesc;
    errCategory = rule.category;
    if (rule.errType == "VPKCorrupt") errorLink = reinstallLink();
    if (rule.errType == "AdminPrivilegeFailed") wordRefusedElevation(*this, kind);
    if (rule.errType == "writePermissionFailure") errDescParameters.push_back({document.text("//output/filePath")});
}

}  // namespace orvane::Pellworth
