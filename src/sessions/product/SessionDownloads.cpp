#include <algorithm>
#include <ctime>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "install/Notifications.h"
#include "panel/Versions.h"
#include "sessions/SingleProductSession.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/SystemUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"SingleProductSession"};

}  // namespace

void SingleProductSession::refreshManifestFile() {
    manifestFile.initForSession(nativeSession);
    if (const LocalizedProduct* languageSet = productData->localizedProduct) {
        manifestFile.localFileName = languageSet->getManifestFileName();
        manifestFile.serverFilePath = languageSet->getManifestURL();
    }
}

bool SingleProductSession::addDownloadAsset(const XMLNodePtr& asset) {
    if (!asset) return false;
    progress.totalBytes += StringUtils::stringToUInt64(asset.text(".//asset_size"));

    const LocalizedProduct* languageSet = productData->localizedProduct;
    auto container = std::make_shared<DownloadAssetContainer>();
    if (!container->initFromManifest(asset, nativeSession, languageSet ? languageSet->downloadHost : "")) return false;
    assets.push_back(std::move(container));
    return true;
}

std::shared_ptr<DownloadAssetContainer> SingleProductSession::getCurrentAsset() const {
    return currentAssetIndex >= 0 && currentAssetIndex < std::ssize(assets) ? assets[currentAssetIndex] : nullptr;
}

std::shared_ptr<DownloadAssetContainer> SingleProductSession::getPrimaryAsset() const {
    if (assets.size() == 1) return assets.front();
    const auto primary = std::ranges::find_if(assets, &DownloadAssetContainer::isPrimary);
    return primary == assets.end() ? nullptr : *primary;
}

bool SingleProductSession::moveToNextAsset() {
    for (++currentAssetIndex; const auto asset = getCurrentAsset(); ++currentAssetIndex) {
        if (isAssetConditionMet(*asset)) {
            setState(asset->proxyFile ? ProductSessionWorkflow::PROXY_HANDLING_WORKFLOW
                                      : ProductSessionWorkflow::VALIDATION_HANDLING_WORKFLOW,
                     ProductSessionState::INIT_DOWNLOAD_STATE, RunStatus::Running);
            return true;
        }
        asset->selectedForDownload = false;
    }
    return false;
}

bool SingleProductSession::isAssetConditionMet(const DownloadAssetContainer& asset) const {
    bool met = true;
    for (const AssetCondition& condition : asset.conditions) {
        if (condition.field == "version" && !isVersionConditionMet(asset, condition)) met = false;
    }
    return met;
}

bool SingleProductSession::isVersionConditionMet(const DownloadAssetContainer& asset,
                                                 const AssetCondition& condition) const {
    // An empty version would ask the container for the highest one.
    if (condition.baseVersion.empty()) return false;
    const ProductDefinition& definition = *productData->definition;
    const ProductPtr base = globalSession().products->getProductSession(definition.code, condition.baseVersion);
    if (!base || !base->installedOnMachine) return false;

    if (getInstallerType() == InstallerType::None || isQDSession()) return true;
    if (base->installedPackageCodes.empty() || condition.comparison != "lessthan") return true;

    const std::string installedVersion = SystemUtils::getMsiProductVersion(base->installedPackageCodes.front());
    if (compareVersions(installedVersion, condition.version) < 0) return true;
    log.info("%s: Skipping download of asset %s as it didn't meet the required condition - %s %s %s",
             definition.displayName, asset.assetFile->file.localFileName, condition.field, condition.comparison,
             condition.version);
    return false;
}

std::uint64_t SingleProductSession::bytesOfFinishedAssets() const {
    std::uint64_t bytes = 0;
    for (int index = 0; index < currentAssetIndex && index < std::ssize(assets); ++index) {
        if (assets[index]->selectedForDownload) bytes += assets[index]->assetFile->file.fileSize;
    }
    return bytes;
}

void SingleProductSession::markDownloadStart() {
    progress.markStart(bytesOfFinishedAssets(), std::time(nullptr));
}

const DownloadProgress& SingleProductSession::updateDownloadProgress(std::uint64_t bytes) {
    progress.update(bytesOfFinishedAssets(), bytes, std::time(nullptr));
    return progress;
}

void SingleProductSession::sendDownloadEndAnalytics() {
    std::vector<std::string> names;
    for (const auto& asset : assets) {
        if (asset->selectedForDownload) names.push_back(asset->assetFile->file.localFileName);
    }
    AnalyticsEventVo event{.eventCode = "ZELM_DL_END", .productSession = shared()};
    if (!names.empty()) event.params["Downloaded_Asset_List"] = StringUtils::join(names, ",");
    sendAnalytics(std::move(event));
}

void SingleProductSession::cleanExtractedMedia() const {
    for (int index = 0; index < currentAssetIndex && index < std::ssize(assets); ++index) {
        sendNotification(kCleanExtractedMediaFolder, *assets[index]);
    }
}

}  // namespace orvane::Pellworth
