#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace orvane::Pellworth {

struct SessionRequest;
class WqdArgs;

/// How the interface layer is to fetch a file in one job.
struct CompleteFileOptions {
    bool skipHeadCall = false;
    bool synchronous = false;
    bool noRetryRequired = false;
};

/// One file that the interface layer downloads, and the session jobs that fetch it.
class DownloadableFile {
public:
    /// A file of a product session: see initForSession.
    DownloadableFile() = default;
    /// A file of its own, whose jobs are given a session key. An empty name is replaced by a new GUID.
    DownloadableFile(std::string folder, std::string address, std::string name);

    std::string localFileName;
    /// The folder that receives the file.
    std::string localFilePath;
    std::string serverFilePath;
    /// Where the validation data and the proxy data of an asset lie, once they are down.
    std::string validationFilePath;
    std::string proxyFilePath;
    /// Known once the download is prepared.
    std::uint64_t fileSize = 0;

    /// Makes the file land in the native session's folder, and its jobs run in that session.
    void initForSession(const SessionRequest& nativeSession);
    const std::string& sessionKey() const { return sessionKey_; }
    /// Folder and name together.
    std::string getFullLocalPath() const;

    /// No value removes the header.
    void setHeader(const std::string& name, std::optional<std::string> value);
    /// Names the client and its key, but not the user.
    void addClientHeaders();
    /// Sets the headers of the maker's services. False when the request would go out without a user's token and the
    /// panel does not run anonymously.
    bool addServiceHeaders();

    WqdArgs getDownloadCompleteFileArgs(const std::string& sessionKey, CompleteFileOptions options) const;
    WqdArgs getPrepareNewDownloadArgs() const;
    WqdArgs getStartDownloadArgs() const;
    WqdArgs getResumeDownloadArgs() const;

    /// Takes the size, and the name if it is a plain one, from the layer's answer. False when it gives no size.
    bool parseDownloadPreparedResult(const std::string& reply);

private:
    void writeHeaderData(WqdArgs& job) const;

    std::string sessionKey_;
    std::map<std::string, std::string> headers_;
};

}  // namespace orvane::Pellworth
