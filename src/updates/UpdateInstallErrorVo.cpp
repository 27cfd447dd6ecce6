#include "updates/UpdateInstallErrorVo.h"

#include <array>
#include <utility>

#include "installer/VostrelIL.h"
#include "panel/Text.h"
#include "ui/errors/ErrorRule.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdateInstallErrorVo"};

enum class Extra { None, DetailsLink, Volume };

using Rule = ErrorRule<Extra>;

constexpr Rule kOtherError{"", "UpdateErrors/genericInstallFailure"};

constexpr std::array kErrorRules{
    Rule{"ExtractionError", "ExtractionErrors/badPathErr"},
    Rule{"ValidationFailure", "DownloadErrors/InvalidFile"},
    Rule{"UpdaterNotRunning", "UpdateErrors/updaterNotRunning", Extra::None, ErrCategory::FatalWithoutCancel},
    Rule{"writePermissionFailure", "UpdateErrors/fileWriteError"},
    Rule{"SassafrasError", "UpdateErrors/unableToApplySassafras", Extra::None, ErrCategory::Fatal},
    Rule{"MoreDetailsInstallCompleteError", "InstallErrors/recommendedInstallErr", Extra::DetailsLink},
    Rule{"MoreDetailFatalError", "InstallErrors/criticalInstallErr", Extra::DetailsLink},
    Rule{"UpdateNotApplicable", "UpdateErrors/appMovedErrTitle"},
    Rule{"BaseProductMoveError", "UpdateErrors/appMovedErrTitle"},
    Rule{"DiskFullError", "DownloadErrors/diskSpaceError", Extra::Volume},
    Rule{"MSIInstallationInProgress", "InstallErrors/msiRunningErr"},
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

    const Rule& rule = findErrorRule(kErrorRules, errType, kOtherError);
    errCategory = rule.category;
    errDesc = rule.errDesc;
    if (rule.extra == Extra::DetailsLink) {
        errorLink = {.type = LinkType::File, .text = "InstallErrors/moreDetails", .target = processInstallers()};
    }
    if (rule.extra == Extra::Volume) errDescParameters.push_back({processUpdateErrors(refId)});
    if (!installerErrorCode.empty()) setCodeSuffix(installerErrorCode);
}

}  // namespace orvane::Pellworth
