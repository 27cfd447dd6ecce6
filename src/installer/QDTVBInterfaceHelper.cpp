#include "installer/QDTVBInterfaceHelper.h"

#include <algorithm>
#include <optional>

#include "installer/QDTVBExports.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/Unicode.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"QDTVBInterfaceHelper"};

constexpr std::int32_t kFirstVersionsBufferSize = 10;
constexpr std::int32_t kReferenceBufferSize = 4096;

/// An export, with the names that the log knows it by.
template <class Function>
struct Export {
    const char* name;
    const char* nameWhenMissing = name;
    const char* nameWhenFailed = name;
    const char* endWhenMissing = "";
};

constexpr Export<qdtvb::GetProductInstallStatus> kInstallStatus{"qdtvbGetProductInstallStatus"};
constexpr Export<qdtvb::LaunchProduct> kLaunch{"qdtvbLaunchProduct"};
constexpr Export<qdtvb::GetProductInstalledVersions> kInstalledVersions{"qdtvbGetProductInstalledVersions"};
constexpr Export<qdtvb::GetProductReferenceInfo> kReferenceInfo{"qdtvbGetProductReferenceInfo"};
constexpr Export<qdtvb::GetProductInstallDirIsMoved> kInstallDirIsMoved{"qdtvbGetProductInstallDirIsMoved",
                                                                        "m_qdtvbGetProductInstallDirIsMovedFn",
                                                                        "qdtvbGetProductInstallDirIsMovedFn", "!"};

/// Hands the export to `invoke` and gives the library's code. Every failure is logged.
template <class Function, class Invoke>
int call(const NativeLibrary& library, const Export<Function>& entry, Invoke invoke) {
    if (!library.isLoaded()) {
        log.warn("QDTVB DLL is not loaded, something is wrong.");
        return QDTVBInterfaceHelper::kLibraryUnavailable;
    }
    Function* function = library.find<Function>(entry.name);
    if (!function) {
        log.warn("Could not get handle to QDTVB DLL :: %s()%s", entry.nameWhenMissing, entry.endWhenMissing);
        return QDTVBInterfaceHelper::kLibraryUnavailable;
    }
    const int code = invoke(function);
    if (code != qdtvb::kSuccess) log.warn("%s() returned error - %d", entry.nameWhenFailed, code);
    return code;
}

/// The question about one product, as the library reads it.
class DriverInfoRequest {
public:
    DriverInfoRequest(const std::string& code, const std::optional<std::string>& version, const std::string& platform) {
        const XMLNodePtr product = document_.getRootNode().addChildToNode("ProductInfo");
        product.add("QORCode", code);
        if (version) product.add("VeldaVersion", *version);
        product.add("Platform", platform);
    }

    void addRequestInfo(const std::string& installLanguage, InstallScope scope) const {
        const XMLNodePtr info = document_.getRootNode().addChildToNode("RequestInfo");
        info.addUnlessEmpty("InstallLanguage", installLanguage);
        if (scope == InstallScope::AllUsers) info.add("AllUsers", true);
    }

    std::u16string text() const { return utf8ToWide(document_.getXMLString()); }

private:
    XMLParser document_ = XMLParser::withRoot("DriverInfo");
};

std::string findLibrary(const std::string& folder) {
    using namespace FileUtils;
    constexpr const char* kFolder = "QDBox";
    constexpr const char* kFile = "QDTVB.dll";
    const std::string candidate = folder.empty()
                                      ? appendPath(removeFileSpec(removeFileSpec(getModuleFilePath())), kFolder, kFile)
                                      : appendPath(folder, kFile);
    return exists(candidate) ? candidate : appendPath(getDesktopCommonFolder(), kFolder, kFile);
}

std::optional<QDTVBInterfaceHelper> bridge;

}  // namespace

QDTVBInterfaceHelper::QDTVBInterfaceHelper(const std::string& folder) {
    if (const std::string path = findLibrary(folder); FileUtils::exists(path)) library_.load(path);
}

int QDTVBInterfaceHelper::setLogger(HostLogFn logger, int level) const {
    if (auto* setFunction = library_.find<qdtvb::SetLoggerFnPtr>("qdtvbSetLoggerFnPtr")) return setFunction(logger);
    if (auto* setLevel = library_.find<qdtvb::SetLogger>("qdtvbSetLogger")) return setLevel(level);
    return kLibraryUnavailable;
}

bool QDTVBInterfaceHelper::getProductInstallStatus(const std::string& code, const std::string& version,
                                                   const std::string& platform, const std::string& installLanguage,
                                                   InstallScope scope) const {
    const DriverInfoRequest request(code, version, platform);
    request.addRequestInfo(installLanguage, scope);
    std::intptr_t installed = 0;
    const auto ask = [&](auto* function) { return function(0, request.text().c_str(), &installed); };
    return call(library_, kInstallStatus, ask) == qdtvb::kSuccess && installed != 0;
}

int QDTVBInterfaceHelper::launchProduct(const std::string& code, const std::string& version,
                                        const std::string& platform) const {
    const DriverInfoRequest request(code, version, platform);
    std::int32_t detail = 0;
    std::int32_t* detailAddress = &detail;
    return call(library_, kLaunch, [&](auto* function) { return function(0, request.text().c_str(), &detailAddress); });
}

std::vector<std::string> QDTVBInterfaceHelper::getProductInstalledVersions(const std::string& code,
                                                                           const std::string& platform,
                                                                           const std::string& installLanguage) const {
    if (!library_.isLoaded()) return {};
    const DriverInfoRequest request(code, std::nullopt, platform);
    if (!installLanguage.empty()) request.addRequestInfo(installLanguage, InstallScope::Any);

    std::u16string buffer;
    std::int32_t size = kFirstVersionsBufferSize;
    const auto ask = [&](auto* function) {
        buffer.assign(static_cast<size_t>(std::max(size, 0)), u'\0');
        return function(0, request.text().c_str(), buffer.data(), &size);
    };
    const auto askWithRoom = [&](auto* function) {
        const int result = ask(function);
        return result == qdtvb::kBufferTooSmall ? ask(function) : result;
    };
    if (call(library_, kInstalledVersions, askWithRoom) != qdtvb::kSuccess) return {};
    // The library writes a terminated text into the larger buffer.
    return StringUtils::split(wideToUtf8(buffer.substr(0, buffer.find(u'\0'))), ",");
}

int QDTVBInterfaceHelper::getProductReferenceInfo(const std::string& code, const std::string& version,
                                                  const std::string& platform) const {
    const DriverInfoRequest request(code, version, platform);
    std::u16string buffer(kReferenceBufferSize, u'\0');
    std::int32_t size = kReferenceBufferSize;
    std::int32_t info = 0;
    const auto ask = [&](auto* function) { return function(request.text().c_str(), buffer.data(), &size, &info); };
    return call(library_, kReferenceInfo, ask) == qdtvb::kSuccess ? info : 0;
}

bool QDTVBInterfaceHelper::getProductInstallDirIsMoved(const std::string& code, const std::string& version,
                                                       const std::string& platform) const {
    const DriverInfoRequest request(code, version, platform);
    bool moved = false;
    const auto ask = [&](auto* function) { return function(0, request.text().c_str(), &moved); };
    return call(library_, kInstallDirIsMoved, ask) == qdtvb::kSuccess && moved;
}

QDTVBInterfaceHelper& getInstallerLibraryBridge() {
    return bridge ? *bridge : bridge.emplace();
}

void releaseInstallerLibraryBridge() {
    bridge.reset();
}

}  // namespace orvane::Pellworth
