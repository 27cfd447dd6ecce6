#include "install/setup/SetupErrorTexts.h"

#include <algorithm>
#include <array>

#include "install/setup/SetupMessage.h"
#include "ui/errors/BaseErrorVo.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using enum QDWorkflowType;

constexpr std::string_view kInstallFailed = "InstallErrors/installFailed";
constexpr std::string_view kDownloadFailed = "DownloadErrors/commonDownloadErrTitle";
constexpr std::string_view kUninstallFailed = "UninstallErrors/uninstallFailed";
constexpr std::string_view kExtractionError = "ExtractionErrors/genericExtractionErr";
constexpr std::string_view kHttpError = "DownloadErrors/genericHTTPError";
constexpr std::string_view kInitializeFailed = "InstallErrors/InitializeFailed";
constexpr std::string_view kUpdateFailure = "UpdateErrors/genericInstallFailure";
constexpr std::string_view kUninstallError = "uninstallError";

constexpr int kInitializeFailedCode = 105;
constexpr std::array kResourceCodes{SetupCode::kNetworkUnavailable, SetupCode::kNoSpaceForDownload, 133, 189};

/// One text for each workflow.
struct WorkflowText {
    std::string_view install, update, uninstall;

    std::string_view operator[](QDWorkflowType workflow) const {
        return workflow == QD_INSTALL_WORKFLOW ? install : workflow == QD_UPDATE_WORKFLOW ? update : uninstall;
    }
};

constexpr WorkflowText kTitle{kInstallFailed, "ErrorUpdateFailed", kUninstallFailed};
constexpr WorkflowText kSubTitle{"ErrorInstalling", "ErrorUpdating", "ErrorUninstalling"};
constexpr WorkflowText kSetupDidNotInitialize{kInitializeFailed, kInitializeFailed, kUninstallError};
constexpr WorkflowText kOtherSetupError{kInitializeFailed, kUpdateFailure, kUninstallError};
constexpr WorkflowText kOtherPanelError{kInitializeFailed, kUpdateFailure, "UninstallErrors/criticalUninstallErr"};
constexpr WorkflowText kRightsRefused{"InstallErrors/adminPriviledgeErr", "UpdateErrors/adminPriviledgeUpdateErr",
                                      "UninstallErrors/adminPriviledgeErr"};

struct SetupErrorRule {
    /// Padded with `SetupCode::kNone`.
    std::array<int, 5> codes;
    std::string_view description;
    std::string_view installTitle = kInstallFailed;
};

constexpr auto kSetupErrors = std::to_array<SetupErrorRule>({
    {{104, 107, 128, 139, 143}, "DownloadErrors/InvalidFile"},
    {{108}, "InstallErrors/vpkRunningErr"},
    {{113, 122, 123, 125}, kHttpError, kDownloadFailed},
    {{114}, kExtractionError, kDownloadFailed},
    {{115, 116, 117, 126}, "DownloadErrors/InvalidFile", kDownloadFailed},
    {{118}, "DownloadErrors/networkUnavailable", kDownloadFailed},
    {{119}, "DownloadErrors/networkUnavailableRetry", kDownloadFailed},
    {{120}, "InstallErrors/diskSpaceErr", kDownloadFailed},
    {{121}, "DownloadErrors/writeErrorNew", kDownloadFailed},
    {{127}, kExtractionError},
    {{132}, "InstallErrors/rootPathErr"},
    {{133}, "InstallErrors/diskSpaceErr"},
    {{135}, kUninstallError, kUninstallFailed},
    {{138}, "InstallErrors/NoMemoryError"},
    {{140}, "accessPermissionErrNew"},
    {{145}, "InstallErrors/FileAlreadyExist"},
    {{146}, "InstallErrors/FileMoveError"},
    {{147}, "InstallErrors/FileCopyError"},
    {{149}, "InstallErrors/FolderDelError"},
    {{150}, "InstallErrors/FileDelError"},
    {{151, 156}, "InstallErrors/SymlinkCreateError"},
    {{152, 157}, "InstallErrors/SymlinkDelError"},
    {{160}, "InstallErrors/RegistryError"},
    {{176}, "InstallErrors/NwPathError"},
    {{177}, "InstallErrors/LongPathError"},
    {{178}, "InstallErrors/InvalidCharPathError"},
    {{179, 181}, "InstallErrors/NotFullPathError"},
    {{180}, "InstallErrors/InvalidInstallLangError"},
    {{188}, "InstallErrors/BuildNotSupportedError"},
    {{189}, "InstallErrors/UpdateDiskSpaceError"},
    {{192}, "InstallErrors/DowngradeError"},
});

SetupErrorRule ruleFor(int code, QDWorkflowType workflow) {
    for (const SetupErrorRule& rule : kSetupErrors) {
        if (code != SetupCode::kNone && std::ranges::count(rule.codes, code) > 0) return rule;
    }
    return {{}, (code == kInitializeFailedCode ? kSetupDidNotInitialize : kOtherSetupError)[workflow]};
}

std::string_view descriptionOf(PanelErrorCode code, QDWorkflowType workflow) {
    switch (code) {
        case PanelErrorCode::AdminPrivilegeFailed: return kRightsRefused[workflow];
        case PanelErrorCode::ChannelFailed: return "InstallErrors/relaunchVPK";
        case PanelErrorCode::FrameworkCorrupt: return "InstallErrors/zelReinstallErr";
        case PanelErrorCode::DownloadFailed: return kHttpError;
        case PanelErrorCode::DependencyMissing: return "InstallErrors/ComponentMissingError";
        case PanelErrorCode::OSComponentMissing: return "InstallErrors/OSComponentMissingError";
        case PanelErrorCode::LaunchFailed:
        case PanelErrorCode::SetupTerminated: break;
    }
    return kOtherPanelError[workflow];
}

}  // namespace

void describeSetupError(BaseErrorVo& error, int code, QDWorkflowType workflow, QDWorkflowType wordedAs) {
    const SetupErrorRule rule = ruleFor(code, workflow);
    error.errTitle = wordedAs == QD_INSTALL_WORKFLOW ? rule.installTitle : kTitle[wordedAs];
    error.subTitleGlosID = kSubTitle[wordedAs];
    error.errDesc = rule.description;
    error.showScrim = code == SetupCode::kNetworkUnavailable;
    if (code == SetupCode::kNoSpaceForDownload) {
        error.errDescParameters.push_back({FileUtils::utilGetVolumeNameOfPath(FileUtils::getTempFolderPath())});
    }
}

void describePanelError(BaseErrorVo& error, PanelErrorCode code, QDWorkflowType workflow, QDWorkflowType wordedAs) {
    error.errTitle = code == PanelErrorCode::DownloadFailed ? kDownloadFailed : kTitle[wordedAs];
    error.subTitleGlosID = kSubTitle[wordedAs];
    error.errDesc = descriptionOf(code, workflow);
    if (code == PanelErrorCode::FrameworkCorrupt) error.errorLink = reinstallLink();
    if (code == PanelErrorCode::OSComponentMissing) {
        error.errorLink = {.text = "MoreInformation", .target = "Common/OSComponentMissingErrorLink"};
    }
}

bool isResourceError(int setupCode) {
    return std::ranges::count(kResourceCodes, setupCode) > 0;
}

SetupErrorType typeOfSetupError(const BaseErrorVo& error) {
    if (error.errDesc == kExtractionError) return SetupErrorType::Extraction;
    if (error.errTitle == kInstallFailed) return SetupErrorType::Installation;
    return error.errTitle == kDownloadFailed ? SetupErrorType::Download : SetupErrorType::Generic;
}

}  // namespace orvane::Pellworth
