#include "ui/errors/GenericFatalErrorVo.h"

#include <algorithm>
#include <array>

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr std::string_view kCommonTitle = "DownloadErrors/commonDownloadErrTitle";
constexpr std::string_view kSyncErrorTitle = "UpdateErrors/patchModeSyncErrorTitle";

struct ErrorRule {
    std::string_view errType;
    std::string_view errDesc;
    ErrCategory category = ErrCategory::FatalWithRetry;
    std::string_view errTitle = kCommonTitle;
};

constexpr ErrorRule kUnreadableError{"", "DownloadErrors/fatalDownloadErr"};
constexpr ErrorRule kOtherError{"", "DownloadErrors/fatalDownloadErr", ErrCategory::Fatal};

constexpr std::array kErrorRules{
    ErrorRule{"VPKCorrupt", "InstallErrors/zelReinstallErr", ErrCategory::Fatal},
    ErrorRule{"AdminPrivilegeFailed", "InstallErrors/adminPriviledgeErr"},
    ErrorRule{"mediaCorrupt", "DownloadErrors/InvalidFile"},
    ErrorRule{"betaVersionInstalled", "InstallErrors/betaVersionErr"},
    ErrorRule{"UCStuckSignalError", "UpdateErrors/vpkuAlreadyRunningErr", ErrCategory::FatalWithRetry, kSyncErrorTitle},
    ErrorRule{"writePermissionFailure", "fileSystemError/writePermissionError", ErrCategory::FatalWithRetry,
              kSyncErrorTitle},
    ErrorRule{"UpdaterUACError", "InstallErrors/adminPriviledgeErr"},
};

const ErrorRule& ruleFor(std::string_view errType) {
    const auto* rule = std::ranges::find(kErrorRules, errType, &ErrorRule::errType);
    return rule == kErrorRules.end() ? kOtherError : *rule;
}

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

    const ErrorRule& rule = document ? ruleFor(errType) : kUnreadableError;
    errTitle = rule.errTitle;
    errDesc = rule.errDesc;
    errCategory = rule.category;
    if (rule.errType == "VPKCorrupt") errorLink = reinstallLink();
    if (rule.errType == "AdminPrivilegeFailed") wordRefusedElevation(*this, kind);
    if (rule.errType == "writePermissionFailure") errDescParameters.push_back({document.text("//output/filePath")});
}

}  // namespace orvane::Pellworth
