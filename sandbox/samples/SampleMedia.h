#pragma once

#include <string>
#include <vector>

#include "sandbox/Archive.h"

/// The downloads of the samples that the interface layer installs: LOOM, PIER and MOSS.
namespace sandbox {

class ContentFolder;

inline constexpr const char* kLoomProductCode = "{5A3B0003-0000-4000-8000-000000000001}";
inline constexpr const char* kMossPackageCode = "{5A3B0004-0000-4000-8000-000000000001}";
inline constexpr const char* kPierProductCode = "{5A3B0005-0000-4000-8000-000000000001}";

/// One asset of a manifest.
struct SampleAsset {
    std::string fileName;
    std::string bytes;
    std::string type = "zip";
    /// The proxy file of an installer package.
    std::string proxyXml;
};

/// The bytes of a media database that the statements have filled; each ends a line with ";".
std::string buildMediaDatabase(const std::string& statements);

/// The files of LOOM's media. The statements change its database.
ArchiveFiles loomMedia(const std::string& statements = {});
SampleAsset mossPackage();

/// The address of one of the files of a product's version 1.0, such as "manifest.xml".
std::string productFileUrl(const std::string& productCode, const std::string& fileName);
/// Publishes the assets with their descriptor files and the manifest that lists them. The first is the primary one.
void publishAssets(const ContentFolder& content, const std::string& productCode,
                   const std::vector<SampleAsset>& assets);

void publishSampleMedia(const ContentFolder& content);

}  // namespace sandbox
