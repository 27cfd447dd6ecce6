#include <json/value.h>

#include <algorithm>
#include <filesystem>

#include "platform/Machine.h"
#include "sandbox/layer/LayerApplet.h"
#include "sandbox/layer/Queries.h"
#include "util/JsonUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;
using platform::Machine;
namespace fs = std::filesystem;

constexpr std::uint64_t kMemoryBytes = std::uint64_t{16} << 30;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr size_t kLongestInstallPath = 200;

enum class BrowseError { None = 0, RootPath = 1, TooLong = 2, Locked = 6, Other = 7 };

XMLNodePtr newResult() {
    return XMLNodePtr::createNodeWithNameAndValue("result");
}

std::string versionText(const Machine& machine) {
    return std::to_string(machine.osVersion.majorVersion) + "." + std::to_string(machine.osVersion.minorVersion);
}

XMLNodePtr systemStatistics(const Machine& machine, const LayerRequest&) {
    const XMLNodePtr result = newResult();
    result.addChildToNode("os_version")
        .add("os_name", "Desktop")
        .add("os_major_version", machine.osVersion.majorVersion)
        .add("os_minor_version", machine.osVersion.minorVersion)
        .add("os_servicepack", machine.osVersion.servicePack)
        .add("os_is64", machine.is64Bit ? 1 : 0);
    result.addChildToNode("screen_resolution").add("screen_width", kScreenWidth).add("screen_height", kScreenHeight);
    const XMLNodePtr features = result.addChildToNode("sys_features");
    for (const char* feature : {"MMXSupported", "PAESupported", "SSESupported", "SSE2Supported"})
        features.add(feature, 1);
    return result.add("os_versionstring", versionText(machine))
        .add("system_ram", kMemoryBytes)
        .add("sys_drive", machine.root)
        .add("volumename", "Sandbox");
}

/// What a compatibility script gets as its second argument.
std::string hardwareSummary(const Machine& machine) {
    Json::Value summary;
    summary["osVersion"] = versionText(machine);
    summary["is64Bit"] = machine.is64Bit;
    summary["memoryBytes"] = Json::UInt64{kMemoryBytes};
    summary["screenWidth"] = kScreenWidth;
    summary["screenHeight"] = kScreenHeight;
    return writeJson(summary);
}

fs::path nearestExisting(fs::path path) {
    std::error_code ignored;
    while (path.has_relative_path() && !fs::exists(path, ignored)) path = path.parent_path();
    return path;
}

XMLNodePtr freeDiskSpace(const Machine&, const LayerRequest& request) {
    std::error_code error;
    const fs::space_info space = fs::space(nearestExisting(request.argument("installpath")), error);
    return error ? failure("GenericFileError") : newResult().add("disk_space", space.available);
}

BrowseError judgeInstallLocation(const fs::path& path) {
    if (!path.is_absolute()) return BrowseError::Other;
    if (!path.has_relative_path()) return BrowseError::RootPath;
    if (path.native().size() > kLongestInstallPath) return BrowseError::TooLong;
    std::error_code ignored;
    const fs::file_status existing = fs::status(nearestExisting(path), ignored);
    if (!fs::is_directory(existing)) return BrowseError::Other;
    return (existing.permissions() & fs::perms::owner_write) == fs::perms::none ? BrowseError::Locked
                                                                                : BrowseError::None;
}

XMLNodePtr installLocationError(const Machine&, const LayerRequest& request) {
    return newResult().add("browseErrorCode", static_cast<int>(judgeInstallLocation(request.argument("path"))));
}

/// The desktop's locale first, then the others of its language, then the rest as they came.
XMLNodePtr sortedLanguages(const Machine& machine, const LayerRequest& request) {
    std::vector<std::string> locales = request.args.stringValueListForXQuery("languages/language");
    std::ranges::stable_sort(locales, {}, [&](const std::string& locale) {
        return std::pair(locale != machine.uiLanguage, locale.substr(0, 2) != machine.uiLanguage.substr(0, 2));
    });
    const XMLNodePtr output = success();
    const XMLNodePtr languages = output.addChildToNode("languages");
    for (const std::string& locale : locales) languages.add("language", locale);
    return output;
}

XMLNodePtr registryValue(const Machine& machine, const LayerRequest& request) {
    const auto value = machine.registryValue(request.argument("regKey"), request.argument("regValName"));
    return value ? success().add("regValue", *value) : failure("NoSuchValue");
}

constexpr std::pair<const char*, XMLNodePtr (*)(const Machine&, const LayerRequest&)> kQueries[]{
    {"getSystemStatistics", systemStatistics},        {"getFreeDiskSpace", freeDiskSpace},
    {"checkErrorInInstallLoc", installLocationError}, {"sortLanguageListAccordingToOs", sortedLanguages},
    {"readRegistryKeyValue", registryValue},
};

/// They are kept in memory only.
void addProxyCredentials(LayerApplet& layer) {
    const auto credentials = std::make_shared<std::pair<std::string, std::string>>();
    layer.onMessage("setProxyCredentials", [credentials](const LayerRequest& request) {
        *credentials = {request.argument("proxyUserName"), request.argument("password")};
        return success();
    });
    layer.onMessage("readGlobalKTRPref", [credentials](const LayerRequest&) {
        return XMLNodePtr(success().add("proxyUserName", credentials->first).add("proxyPassword", credentials->second));
    });
}

}  // namespace

void addMachineQueries(LayerApplet& layer, const std::string& rootFolder) {
    for (const auto& [name, query] : kQueries) {
        layer.onMessage(name, [rootFolder, answer = query](const LayerRequest& request) {
            return answer(platform::readMachine(rootFolder), request);
        });
    }
    layer.onJob("fetchHardwareSummary", [&layer, rootFolder](const LayerRequest& request) {
        layer.post("ResponseForFetchingHardwareSummary",
                   request.session->output().add("result", hardwareSummary(platform::readMachine(rootFolder))));
        return success();
    });
    addProxyCredentials(layer);
}

}  // namespace sandbox
