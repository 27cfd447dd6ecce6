#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sessions/downloads/DownloadAssetFile.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// One condition under which an asset is downloaded.
struct AssetCondition {
    std::string field;
    std::string baseVersion;
    /// The comparison, such as "lessthan".
    std::string comparison;
    std::string version;
};

/// One asset of a product's manifest, with the files that are downloaded for it.
struct DownloadAssetContainer : std::enable_shared_from_this<DownloadAssetContainer> {
    DownloadableFile validationFile;
    std::optional<DownloadableFile> proxyFile;
    /// Never null once the container is initialised.
    std::unique_ptr<BaseDownloadAssetFile> assetFile;
    bool isPrimary = false;
    std::vector<AssetCondition> conditions;
    /// Cleared when the conditions are not met.
    bool selectedForDownload = true;

    /// Reads an "asset" element. Addresses that begin with "/" lie on `downloadHost`. False when an address ends in a
    /// name that would lead out of the session's folder.
    bool initFromManifest(const XMLNodePtr& asset, const SessionRequest& nativeSession,
                          const std::string& downloadHost);
};

}  // namespace orvane::Pellworth
