#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvane::Pellworth {

enum class RemovalReason { Conflict = 0, Upgrade = 1, Uninstall = 2 };

/// The "Deployment" documents of an uninstallation, which the installer runs one by one.
class ProductUninstallData {
public:
    /// Files the payload under the signature of the media that it came on; without one, it stands for itself.
    void addPayload(const std::string& code, const std::string& mediaSignature, RemovalReason reason);

    /// Adds one document for each media group and starts from the first.
    void generateDeploymentFiles(bool keepPreferences);
    /// Replaces everything by the one document that points the installer at the product's proxy file.
    void generateUninstallDeploymentXml(const std::string& proxyXmlPath);

    int documentCount() const { return static_cast<int>(documents_.size()); }
    /// How many have been handed out, the running one included.
    int documentsTaken() const { return cursor_; }
    bool hasNextDeploymentFile() const { return cursor_ < documentCount(); }
    /// Hands out the next document; empty when none is left.
    std::string getNextDeploymentFile();
    /// Whether the document last handed out may fail: it removes a media group that is in no installation's way.
    bool getMediaSignature() const;

private:
    struct PayloadRecord {
        std::string code;
        RemovalReason reason;
    };

    /// By media signature.
    std::map<std::string, std::vector<PayloadRecord>> mediaGroups_;
    std::vector<std::string> documents_;
    int cursor_ = 0;
};

}  // namespace orvane::Pellworth
