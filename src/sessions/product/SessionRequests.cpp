#include <algorithm>

#include "catalog/product/ProductSessionData.h"
#include "installer/DeploymentDocument.h"
#include "sessions/SingleProductSession.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr const char* kNonPLOVModeArgument = "--nonPLOVMode=1";

/// Adds the "deploymentXml" argument and returns the "Properties" element of the document in it.
XMLNodePtr addDeploymentDocument(const WqdArgs& job, const std::string& deploymentXml) {
    const XMLNodePtr holder = job.getRootNode().addChildToNode("deploymentXml");
    return holder.addCopyOf(XMLParser::fromString(deploymentXml).getRootNode()).child("Properties");
}

/// Adds the "deployArgs" argument, which begins with the prepared arguments if there are any.
XMLNodePtr addDeployArgs(const WqdArgs& job, const std::string& preparedXml = {}) {
    if (const XMLParser prepared = XMLParser::fromString(preparedXml)) {
        return job.getRootNode().addCopyOf(prepared.getRootNode());
    }
    return job.getRootNode().addChildToNode("deployArgs");
}

}  // namespace

std::optional<WqdArgs> SingleProductSession::getStartInstallationArgs() {
    const auto asset = getPrimaryAsset();
    if (!asset) return std::nullopt;
    const BaseDownloadAssetFile& media = *asset->assetFile;

    WqdArgs job = WqdArgs::job(nativeSession.sessionKey, "startInstallation");
    job.add("mediaPayloadPath", media.mediaPayloadPath);

    const XMLNodePtr properties = addDeploymentDocument(job, media.deploymentXml);
    addDeploymentProperty(properties, "prefMigration", importPreferencesOption.checked ? "TRUE" : "FALSE");
    addConflictingProcessInfo(properties);
    addDeploymentProperty(properties, "analyticsFilePath", analyticsFilePath);
    if (state_ == ProductSessionState::PRODUCT_INSTALL_REPAIR_STATE) {
        addDeploymentProperty(properties, "partialRepair", "registry");
    }

    const bool isPLOV = getInstallerType() == InstallerType::PLOV;
    if (isPLOV) job.addIfSet("JXVersion", productData->localizedProduct->jxVersion);

    const ProductDefinition& definition = *productData->definition;
    const XMLNodePtr arguments = addDeployArgs(job, media.deployArgs);
    arguments.add("arg", "--skipSync=1")
        .add("arg", "--qorCode=" + definition.code)
        .add("arg", "--productPlatform=" + definition.platform)
        .add("arg", "--productVersion=" + definition.version);
    if (!isPLOV) arguments.add("arg", kNonPLOVModeArgument);
    return job;
}

std::optional<WqdArgs> SingleProductSession::getStartUninstallationArgs() {
    if (!isUninstallWorkflow() && !getPrimaryAsset()) return std::nullopt;

    WqdArgs job = WqdArgs::job(nativeSession.sessionKey, "startInstallation");
    job.add("mode", "Uninstall");
    addConflictingProcessInfo(addDeploymentDocument(job, uninstallData.getNextDeploymentFile()));

    const XMLNodePtr arguments = addDeployArgs(job);
    arguments.add("arg", "--skipUninstallVPK=1");
    if (getInstallerType() != InstallerType::PLOV || productData->isInstalledAsPackageOnly()) {
        arguments.add("arg", kNonPLOVModeArgument);
    }
    return job;
}

void SingleProductSession::addConflictingProcessInfo(const XMLNodePtr& properties) {
    const std::string path = getConflictingProcessesXml();
    if (!path.empty()) addDeploymentProperty(properties, "conflictingProcessInfo", path);
}

std::string SingleProductSession::getConflictingProcessesXml() {
    if (conflictingProcessProducts.empty()) conflictingProcessProducts.emplace(*productData);

    bool matched = false;
    std::vector<ConflictingProcessDefinition> processes;
    for (const auto& [build, definitions] : requestContext.conflictingProcessResults) {
        const auto isSameVersion = [&build = build](const ConflictingProcessProduct& own) {
            return own.prodQORCode == build.prodQORCode && own.prodVersion == build.prodVersion;
        };
        if (std::ranges::none_of(conflictingProcessProducts, isSameVersion)) continue;
        matched = true;
        for (const ConflictingProcessDefinition& process : definitions) {
            if (std::ranges::count(processes, process) == 0) processes.push_back(process);
        }
    }
    return matched ? writeConflictingProcessesFile(processes, nativeSession.tempPath) : std::string();
}

bool SingleProductSession::writePrefMigrationFile() const {
    if (!productData->isOfferedAsUpdate()) return false;

    const ProductDefinition& definition = *productData->definition;
    const std::string folder = FileUtils::appendPath(FileUtils::getLocalAppDataMakerFolder(), "Prevo",
                                                     "com.orvane.zelm.apps", "QMPrefMigration");
    const ProductId id{definition.code, isQDSession() ? definition.baseVersion : definition.version};
    const auto path = FileUtils::appendCheckedName(folder, id.key());
    return path && FileUtils::createDirectoryTree(folder) &&
           FileUtils::writeFile(*path,
                                importPreferencesOption.checked ? "importSettings=true" : "importSettings=false");
}

}  // namespace orvane::Pellworth
