#pragma once

#include <string>

namespace orvane::Pellworth {

/// One read-only look into the installed-products database: make it for the questions of the moment, then drop it.
/// `platform` is the catalogue's platform text. Every failure gives an empty text.
class TVBDBInterface {
public:
    TVBDBInterface();
    ~TVBDBInterface();
    TVBDBInterface(const TVBDBInterface&) = delete;
    TVBDBInterface& operator=(const TVBDBInterface&) = delete;

    /// Empty also when the recorded folder no longer exists.
    std::string getProductInstallDir(const std::string& code, const std::string& version,
                                     const std::string& platform) const;
    /// With its tokens expanded.
    std::string getProductLaunchPath(const std::string& code, const std::string& version,
                                     const std::string& platform) const;
    std::string getProductBuildVersion(const std::string& code, const std::string& version,
                                       const std::string& platform) const;
    std::string getProductBaseVersion(const std::string& code, const std::string& version,
                                      const std::string& platform) const;

private:
    /// Empty when the database could not be opened.
    std::string sessionId_;
};

}  // namespace orvane::Pellworth
