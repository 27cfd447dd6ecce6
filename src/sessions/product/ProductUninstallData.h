#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace orvane::Pellworth {

/// The "Deployment" documents of an uninstallation, which the installer runs one by one.
class ProductUninstallData {
public:
    /// The codes of the payloads to remove, by media signature.
    std::map<std::string, std::vector<std::string>> mediaGroups;

    /// Adds one document for each media group and starts from the first.
    void generateDeploymentFiles(bool keepPreferences);
    /// Replaces everything by the one document that points the installer at the product's proxy file.
    void generateProxyDeploymentFile(const std::string& proxyXmlPath);

    bool hasNextDeploymentFile() const { return cursor_ < documents_.size(); }
    /// Hands out the next document; empty when none is left.
    std::string getNextDeploymentFile();
    /// Whether the document last handed out removes a media group.
    bool getMediaSignature() const;

private:
    std::vector<std::string> documents_;
    std::size_t cursor_ = 0;
};

}  // namespace orvane::Pellworth
