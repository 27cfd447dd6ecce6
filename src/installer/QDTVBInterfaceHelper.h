#pragma once

#include <string>
#include <vector>

#include "tarnwick/applet.h"
#include "util/NativeLibrary.h"

namespace orvane::Pellworth {

enum class InstallScope { Any = 0, AllUsers = 1 };

/// The bridge to the installer technology's own library, `QDTVB.dll`. Without the library every question gives its
/// failure value.
class QDTVBInterfaceHelper {
public:
    /// The result of a call that could not be made; 0 is success, and the other codes are the library's.
    static constexpr int kLibraryUnavailable = 101;

    /// Looks in the folder (when empty, in "QDBox" beside the executable's folder), then in the maker's common one.
    explicit QDTVBInterfaceHelper(const std::string& folder = {});

    int setLogger(HostLogFn logger, int level) const;

    bool getProductInstallStatus(const std::string& code, const std::string& version, const std::string& platform,
                                 const std::string& installLanguage = {}, InstallScope scope = InstallScope::Any) const;
    int launchProduct(const std::string& code, const std::string& version, const std::string& platform) const;
    std::vector<std::string> getProductInstalledVersions(const std::string& code, const std::string& platform,
                                                         const std::string& installLanguage = {}) const;
    /// 0 on any failure.
    int getProductReferenceInfo(const std::string& code, const std::string& version, const std::string& platform) const;
    bool getProductInstallDirIsMoved(const std::string& code, const std::string& version,
                                     const std::string& platform) const;

private:
    NativeLibrary library_;
};

/// The bridge of this process, made on first use.
QDTVBInterfaceHelper& getInstallerLibraryBridge();
/// Frees the bridge and its library.
void releaseInstallerLibraryBridge();

}  // namespace orvane::Pellworth
