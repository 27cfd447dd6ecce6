#include "sessions/downloads/DownloadAssetFile.h"

#include "util/FileUtils.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"BaseDownloadAssetFile"};

WqdArgs postDownloadAction(const DownloadableFile& file, std::string_view actionType) {
    return WqdArgs::job(file.sessionKey(), "performPostDownloadAction").add("actionType", actionType);
}

}  // namespace

std::optional<WqdArgs> BaseDownloadAssetFile::getPostDownloadActionArgs() const {
    return std::nullopt;
}

std::optional<WqdArgs> BaseDownloadAssetFile::getLaunchDeploymentWorkflowArgs() const {
    if (!getPostDownloadActionArgs()) return std::nullopt;
    return postDownloadAction(file, "launchDeploymentWorkflow").add("mediaPath", extractedPath);
}

WqdArgs BaseDownloadAssetFile::getFetchMediaInformationArgs() const {
    return WqdArgs::job(file.sessionKey(), "fetchMediaInformation").add("mediaPath", extractedPath);
}

WqdArgs BaseDownloadAssetFile::getAbortInstallationArgs() const {
    return WqdArgs::job(file.sessionKey(), "abortCurrentInstallation");
}

void BaseDownloadAssetFile::parseExtractedPath(const std::string& reply) {
    if (reply.empty()) return;
    const XMLParser document = XMLParser::fromString(reply);
    if (!document) return log.warn("Failed to init logger for extractedPath");
    if (const auto path = document.stringValueForXQuery("//extractedPath")) {
        extractedPath = FileUtils::toNativePath(*path);
    }
}

void BaseDownloadAssetFile::parserFetchMedia(const std::string& reply) {
    const XMLParser document = XMLParser::fromString(reply);
    if (!document) return log.warn("Failed to init xml in parserFetchMedia %s", reply);
    mediaPayloadPath = FileUtils::toNativePath(document.text("//mediaPayloadPath"));
}

std::optional<WqdArgs> Download7zAssetFile::getPostDownloadActionArgs() const {
    return postDownloadAction(file, "7zextraction")
        .add("outputPath", extractedPath)
        .add("filePath", file.getFullLocalPath());
}

std::optional<WqdArgs> DownloadDmgAssetFile::getPostDownloadActionArgs() const {
    return postDownloadAction(file, "dmgMount")
        .add("filePath", file.getFullLocalPath())
        .add("outputPath", extractedPath);
}

}  // namespace orvane::Pellworth
