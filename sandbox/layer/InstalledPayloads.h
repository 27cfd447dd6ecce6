#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

/// Something that was installed from media, a patch, or an installer package.
struct InstalledPayload {
    /// The payload's code, or the package's product code.
    std::string orvaneCode;
    std::string displayName;
    std::string language = "en_US";
    std::string installDir;
    std::string launchPath;
    /// The channel that recommends its updates.
    std::string channelId;
    std::string mediaSignature;
    /// Its installation was begun and never finished.
    bool partial = false;
    /// The ids of the updates that have been applied to it.
    std::set<std::string> updates;
};

/// Where products go unless the user has chosen another place.
std::string defaultInstallLocation();

/// The layer's record of what it has installed: one file for each payload, below the root.
class InstalledPayloads {
public:
    explicit InstalledPayloads(const std::string& rootFolder) : folder_(rootFolder + "/Payloads") {}

    void record(const InstalledPayload& payload) const;
    void remove(const std::string& orvaneCode) const;

    std::optional<InstalledPayload> find(const std::string& orvaneCode) const;
    /// In the order of their codes.
    std::vector<InstalledPayload> all() const;

private:
    std::string fileFor(const std::string& orvaneCode) const;

    std::string folder_;
};

}  // namespace sandbox
