#pragma once

#include <memory>
#include <string>

namespace orvane::Pellworth {

/// One read-only look into the installed-products database: make it for the questions of the moment, then drop it.
/// All that exist at one time share a connection, which the first question opens. When that fails, they answer empty
/// texts and try no more. `platform` is the catalogue's platform text. Every failure gives an empty text.
class TVBDBInterface {
public:
    TVBDBInterface();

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
    struct Session;

    /// Empty when the database cannot be opened.
    const std::string& sessionId() const;

    std::shared_ptr<Session> session_;
};

}  // namespace orvane::Pellworth
