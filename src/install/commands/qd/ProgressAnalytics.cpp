// The milestones that the set-up process's messages pass, for the whole run and for each package.

#include "install/commands/qd/QDMachine.h"
#include "sessions/ProgressMilestones.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth::qd {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

using Params = std::map<std::string, std::string>;

constexpr Milestone kDownload[] = {
    {25, "ZELM_DL_25_PERCENT"}, {50, "ZELM_DL_50_PERCENT"}, {75, "ZELM_DL_75_PERCENT"}, {100, "ZELM_DL_END"}};
constexpr Milestone kInstall[] = {{1, "ZELM_INSTALL_START"},
                                  {25, "ZELM_INSTALL_25_PERCENT"},
                                  {50, "ZELM_INSTALL_50_PERCENT"},
                                  {75, "ZELM_INSTALL_75_PERCENT"}};
constexpr Milestone kUpdateDownload[] = {{100, "ZELM_APPS_UPDATE_DL_END"}};
constexpr Milestone kPackageDownload[] = {{0, "ZELM_QD_PACKAGE_DL_START"}, {100, "ZELM_QD_PACKAGE_DL_END"}};
constexpr Milestone kPackageExtraction[] = {{0, "ZELM_QD_PACKAGE_ET_START"}, {100, "ZELM_QD_PACKAGE_ET_END"}};
constexpr Milestone kPackageInstall[] = {{0, "ZELM_QD_PACKAGE_INSTALL_START"}, {100, "ZELM_QD_PACKAGE_INSTALL_END"}};

Params describe(const SetupPackage& package, const SetupMessage& message) {
    const double megabytes = static_cast<double>(package.bytes) / kBytesPerMegabyte;
    return {{"ZELM_QD_PACKAGE_SIZE", StringUtils::doubleToString(megabytes)},
            {"ZELM_QD_PACKAGE_NAME_PVALUE", package.name},
            {"ZELM_QD_PACKAGE_ID_PVALUE", package.id},
            {"ZELM_QD_PACKAGE_TOTALCOUNT", std::to_string(message.packages.size())}};
}

void sendPackageProgressAnalytics(SingleProductSession& session, const SetupMessage& message) {
    for (const SetupPackage& package : message.packages) {
        const PackageProgress now{package.downloadPercent, package.extractionPercent, package.installPercent};
        const PackageProgress before = std::exchange(session.packageProgress[package.id], now);
        const Params params = describe(package, message);
        reportMilestones(session, kPackageDownload, before.download, now.download, params);
        reportMilestones(session, kPackageExtraction, before.extraction, now.extraction, params);
        reportMilestones(session, kPackageInstall, before.install, now.install, params);
    }
}

}  // namespace

void sendProgressAnalytics(SingleProductSession& session, const SetupMessage& message) {
    const int downloaded = std::exchange(session.downloadPercent, message.downloadPercent);
    const int installed = std::exchange(session.installPercent, message.installPercent);
    if (isUninstall(session)) return;

    sendPackageProgressAnalytics(session, message);
    if (isUpdate(session)) return reportMilestones(session, kUpdateDownload, downloaded, message.downloadPercent);
    reportMilestones(session, kDownload, downloaded, message.downloadPercent);
    reportMilestones(session, kInstall, installed, message.installPercent);
}

void populateErrorDetailsForQDPackageError(SingleProductSession& session, const SetupMessage& message) {
    for (const SetupPackage& package : message.packages) {
        const int code = StringUtils::stringToInt(package.errorCodeText);
        if (code == SetupCode::kNone || code == SetupCode::kConflictingProcesses) continue;
        Params params = describe(package, message);
        params["Error_Code"] = package.errorCodeText;
        params["Error_Subcode_Details"] = package.details;
        reportEvent(session, "ZELM_QD_PACKAGE_ERROR", std::move(params));
    }
}

}  // namespace orvane::Pellworth::qd
