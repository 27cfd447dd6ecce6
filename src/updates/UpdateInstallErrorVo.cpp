#include "updates/UpdateInstallErrorVo.h"

#include <algorithm>
#include <array>
#include <utility>

#include "installer/VostrelIL.h"
#include "panel/Text.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateInstallErrorVo"};

enum class Extra { None, DetailsLink, Volume };

struct ErrorRule {
    std::string_view errType;
    std::string_view errDesc;
    Extra extra = Extra::None;
    ErrCategory category = ErrCategory::FatalWithRetry;
};

constexpr ErrorRule kOtherError{"", "UpdateErrors/genericInstallFailure"};

constexpr std::array kErrorRules{
    ErrorRule{"ExtractionError", "ExtractionErrors/badPathErr"},
    ErrorRule{"ValidationFailure", "DownloadErrors/InvalidFile"},
    ErrorRule{"UpdaterNotRunning", "UpdateErrors/updaterNotRunning", Extra::None, ErrCategory::FatalWithoutCancel},
    ErrorRule{"writePermissionFailure", "UpdateErrors/fileWriteError"},
    ErrorRule{"SassafrasError", "UpdateErrors/unableToApplySassafras", Extra::None, ErrCategory::Fatal},
    ErrorRule{"MoreDetailsInstallCompleteError", "InstallErrors/recommendedInstallErr", Extra::DetailsLink},
    ErrorRule{"MoreDetailFatalError", "InstallErrors/criticalInstallErr", Extra::DetailsLink},
    ErrorRule{"UpdateNotApplicable", "UpdateErrors/appMovedErrTitle"},
    ErrorRule{"BaseProductMoveError", "UpdateErrors/appMovedErrTitle"},
    ErrorRule{"DiskFullError", "DownloadErrors/diskSpaceError", Extra::Volume},
    ErrorRule{"MSIInstallationInProgress", "InstallErrors/msiRunningErr"},
};

/// The volume of the installed product that the update belongs to; empty when that cannot be told.
std::string processUpdateErrors(const std::string& refId) {
    const std::vector<std::string> pieces = splitString(refId, "/");
    if (pieces.size() != 2 || pieces.front().empty()) {
        log.warn("Looks like an invalid update refID: %s", refId);
        return {};
    }
    const VostrelIL& layer = VostrelIL::getInstance();
    for (const std::string& code : layer.getOrvaneCodesFromChannelId(pieces.front())) {
        const std::string folder = layer.getProductInstalledDirectoryForProduct(code);
        if (!folder.empty()) return FileUtils::utilGetVolumeNameOfPath(folder);
    }
    return {};
}

/// Where the installer leaves its logs.
std::string processInstallers() {
    return FileUtils::appendPath(FileUtils::getCommonFilesMakerFolder(), "Installers");
}

}  // namespace

UpdateInstallErrorVo::UpdateInstallErrorVo(std::string failedRefId)
    : BaseErrorVo("$$$/ZELM/Tarnwick/Common/UpdateErrorLink"), refId(std::move(failedRefId)) {}

void UpdateInstallErrorVo::processInstallErrors(const XMLParser& output) {
    errType = output.text("//output/errorType");
    installerErrorCode = output.text("//output/errorCode");
    errTitle = failedOperationTitle(/*isUpdate=*/true);
    log.warn("Installation Error has come with error code - %s", installerErrorCode);

    const auto* found = std::ranges::find(kErrorRules, errType, &ErrorRule::errType);
    const ErrorRule& rule = found == kErrorRules.end() ? kOtherError : *found;
    errCategory = rule.category;
    errDesc = rule.errDesc;
    if (rule.extra == Extra::DetailsLink) {
        errorLink = {.type = LinkType::File, .text = "InstallErrors/moreDetails", .target = processInstallers()};
    }
    if (rule.extra == Extra::Volume) errDescParameters.push_back({processUpdateErrors(refId)});
    if (!installerErrorCode.empty()) setCodeSuffix(installerErrorCode);
}

}  // namespace orvane::Pellworth
