#pragma once

#include <optional>
#include <string>

#include "installer/WqdArgs.h"
#include "sessions/downloads/DownloadableFile.h"

namespace orvane::Pellworth {

/// The file proper of a manifest's asset. The base stands for an unknown asset type, which is not unpacked.
class BaseDownloadAssetFile {
public:
    virtual ~BaseDownloadAssetFile() = default;

    DownloadableFile file;
    /// First the folder planned for the extraction, then the one that the extraction reports.
    std::string extractedPath;
    std::string mediaPayloadPath;
    /// The "Deployment" and "deployArgs" documents that the installation from media prepares, as text.
    std::string deploymentXml;
    std::string deployArgs;

    /// The job that unpacks the file; none for an unknown asset type.
    virtual std::optional<WqdArgs> getPostDownloadActionArgs() const;
    /// The job that hands the unpacked media to its own installer; none for a file that is not unpacked.
    std::optional<WqdArgs> getLaunchDeploymentWorkflowArgs() const;
    WqdArgs getFetchMediaInformationArgs() const;
    WqdArgs getAbortInstallationArgs() const;

    void parseExtractedPath(const std::string& reply);
    void parserFetchMedia(const std::string& reply);
};

/// An archive, which is extracted.
class Download7zAssetFile : public BaseDownloadAssetFile {
public:
    std::optional<WqdArgs> getPostDownloadActionArgs() const override;
};

/// A disk image, which is mounted.
class DownloadDmgAssetFile : public BaseDownloadAssetFile {
public:
    std::optional<WqdArgs> getPostDownloadActionArgs() const override;
};

}  // namespace orvane::Pellworth
