#include "sessions/downloads/DownloadableFile.h"

#include "core/CommandLineProxy.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/ContainerRequests.h"
#include "host/VostrelBLManager.h"
#include "installer/SessionRequest.h"
#include "installer/WqdArgs.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr const char* kAppVersion = "4.6.0.391";

std::string applicationId() {
    if (std::string id = commandLine().getValue("kqzAppId"); !id.empty()) return id;
    if (commandLine().launchMode() != LaunchMode::JuvProductInstall) return "zelm-tarnwick-desktop";
    const SystemStatistics& system = globalData().systemInfo;
    return system.isWindows && system.is64Bit ? "QuillmereInstaller_win64" : "QuillmereInstaller";
}

/// The start of every job that reaches the network.
WqdArgs networkJob(const std::string& sessionKey, std::string_view operation) {
    const GlobalPreferences& preferences = globalSession().globalPreferences;
    return WqdArgs()
        .addIfSet("SessionKey", sessionKey)
        .add("proxyUserName", preferences.proxyUserName)
        .add("proxyPassword", preferences.proxyPassword)
        .add("operation", operation);
}

}  // namespace

DownloadableFile::DownloadableFile(std::string folder, std::string address, std::string name)
    : localFileName(name.empty() ? StringUtils::createGUIDString() : std::move(name)),
      localFilePath(std::move(folder)),
      serverFilePath(std::move(address)) {}

void DownloadableFile::initForSession(const SessionRequest& nativeSession) {
    sessionKey_ = nativeSession.sessionKey;
    localFilePath = nativeSession.tempPath;
}

std::string DownloadableFile::getFullLocalPath() const {
    return FileUtils::appendPath(localFilePath, localFileName);
}

void DownloadableFile::setHeader(const std::string& name, std::optional<std::string> value) {
    if (value) {
        headers_[name] = std::move(*value);
    } else {
        headers_.erase(name);
    }
}

void DownloadableFile::addClientHeaders() {
    setHeader("User-Agent", getClientVersionString());
    const std::string apiKey = moduleManager().sendToContainer("getVKSClientID");
    if (!apiKey.empty() && apiKey != "MethodNotFoundError") setHeader("x-api-key", apiKey);
}

bool DownloadableFile::addServiceHeaders() {
    setHeader("x-orvane-app-id", applicationId());
    setHeader("x-orvane-app-version", kAppVersion);
    addClientHeaders();

    requestAccessToken();
    const std::string& token = globalData().userProfile.accessToken;
    if (!token.empty()) setHeader("Authorization", "Bearer " + token);
    return !token.empty() || commandLine().getValue("anonymousMode") == "true";
}

WqdArgs DownloadableFile::getDownloadCompleteFileArgs(const std::string& sessionKey,
                                                      CompleteFileOptions options) const {
    WqdArgs job = networkJob(sessionKey.empty() ? sessionKey_ : sessionKey,
                             options.synchronous ? "downloadCompleteFileSync" : "downloadCompleteFile");
    job.getRootNode()
        .add("noRetryRequired", options.noRetryRequired)
        .add("serverFilePath", serverFilePath)
        .add("localFilePath", localFilePath)
        .add("localFileName", localFileName)
        .add("skipHeadCall", options.skipHeadCall)
        .add("validationFilePath", validationFilePath);
    writeHeaderData(job);
    return job;
}

WqdArgs DownloadableFile::getPrepareNewDownloadArgs() const {
    WqdArgs job = networkJob(sessionKey_, "prepareNewDownload");
    job.add("serverFilePath", serverFilePath).add("localFilePath", localFilePath).add("localFileName", localFileName);
    if (configuration().useValidator) job.add("validationFilePath", validationFilePath);
    writeHeaderData(job);
    return job;
}

WqdArgs DownloadableFile::getStartDownloadArgs() const {
    return WqdArgs::job(sessionKey_, "startDownload");
}

WqdArgs DownloadableFile::getResumeDownloadArgs() const {
    return WqdArgs::job(sessionKey_, "resumeCurrentDownload");
}

bool DownloadableFile::parseDownloadPreparedResult(const std::string& reply) {
    const XMLParser document = XMLParser::fromString(reply);
    const std::string size = document.text("/output/fileSize");
    if (size.empty()) return false;

    const std::string name = document.text("/output/localFileName");
    if (FileUtils::appendCheckedName(localFilePath, name)) localFileName = name;
    fileSize = StringUtils::stringToUInt64(size);
    return true;
}

void DownloadableFile::writeHeaderData(WqdArgs& job) const {
    if (headers_.empty()) return;
    const XMLNodePtr headerData = job.getRootNode().addChildToNode("headerData");
    for (const auto& [name, value] : headers_) headerData.add(name, value);
}

}  // namespace orvane::Pellworth
