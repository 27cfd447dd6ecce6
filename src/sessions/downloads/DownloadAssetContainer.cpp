#include "sessions/downloads/DownloadAssetContainer.h"

#include <algorithm>
#include <array>

#include "core/GlobalDataProxy.h"
#include "installer/SessionRequest.h"
#include "panel/Text.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr auto kArchiveTypes = std::to_array<std::string_view>({"zip", "7Z", "7z", "EXE", "exe"});

std::unique_ptr<BaseDownloadAssetFile> createAssetFile(std::string_view assetType) {
    if (std::ranges::count(kArchiveTypes, assetType) != 0) return std::make_unique<Download7zAssetFile>();
    if (assetType == "DMG" || assetType == "dmg") return std::make_unique<DownloadDmgAssetFile>();
    return std::make_unique<BaseDownloadAssetFile>();
}

std::string firstAddress(const XMLNodePtr& asset, const char* preferred, const char* otherwise) {
    const std::string address = asset.childText(preferred);
    return address.empty() ? asset.childText(otherwise) : address;
}

std::vector<AssetCondition> readConditions(const XMLNodePtr& asset) {
    std::vector<AssetCondition> conditions;
    for (const XMLNodePtr& condition : asset.child("conditions").children("condition")) {
        conditions.push_back({.field = condition.attribute("field"),
                              .baseVersion = condition.childText("baseVersion"),
                              .comparison = condition.childText("operator"),
                              .version = condition.childText("version")});
    }
    return conditions;
}

bool staysInItsFolder(const DownloadableFile& file) {
    return file.localFileName.empty() || FileUtils::appendCheckedName(file.localFilePath, file.localFileName);
}

}  // namespace

bool DownloadAssetContainer::initFromManifest(const XMLNodePtr& asset, const SessionRequest& nativeSession,
                                              const std::string& downloadHost) {
    const auto sessionFile = [&](const std::string& manifestAddress) {
        const std::string address = globalData().applyHostRedirections(manifestAddress);
        DownloadableFile file;
        file.initForSession(nativeSession);
        file.serverFilePath = address.starts_with('/') ? downloadHost + address : address;
        file.localFileName = getLastPathComponent(file.serverFilePath);
        return file;
    };

    validationFile = sessionFile(firstAddress(asset, "validation_data_rel_url", "validation_data"));
    if (const std::string address = asset.childText("proxy_data"); !address.empty()) proxyFile = sessionFile(address);
    assetFile = createAssetFile(asset.childText("asset_type"));
    assetFile->file = sessionFile(firstAddress(asset, "asset_rel_path", "asset_path"));
    isPrimary = asset.childText("is_primary") == "true";
    conditions = readConditions(asset);

    // The extraction folder is emptied when the run ends, so it must be a folder of its own inside the session's.
    const std::string& name = assetFile->file.localFileName;
    const auto folder = FileUtils::appendCheckedName(nativeSession.tempPath, name.substr(0, name.rfind('.')));
    if (!folder) return false;
    assetFile->extractedPath = *folder;
    return staysInItsFolder(assetFile->file) && staysInItsFolder(validationFile) &&
           (!proxyFile || staysInItsFolder(*proxyFile));
}

}  // namespace orvane::Pellworth
