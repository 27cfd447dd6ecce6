#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// Adds one named value to the "Properties" element of a deployment document.
inline void addDeploymentProperty(const XMLNodePtr& properties, std::string_view name, const XMLValue& value) {
    properties.addChildToNode("Property", value).addAttributeToNode("name", name);
}

/// The "Deployment" document, which tells the installer what to do with which payloads.
class DeploymentDocument {
public:
    void addProperty(std::string_view name, const XMLValue& value) { addDeploymentProperty(properties_, name, value); }

    /// Adds nothing for an empty value.
    void addPropertyIfSet(std::string_view name, std::string_view value) {
        if (!value.empty()) addProperty(name, value);
    }

    /// The proxy file describes a package of another installer; the installer keeps a copy at `backupPath`.
    void addProxyFile(std::string_view path, std::string_view backupPath) {
        if (path.empty()) return;
        addProperty("proxyFile", path);
        addProperty("proxyBackupPath", backupPath);
    }

    void addPayload(std::optional<std::string_view> orvaneCode, std::string_view action) {
        const XMLNodePtr payload = payloads_.addChildToNode("Payload").add("Action", action);
        if (orvaneCode) payload.addAttributeToNode("orvaneCode", *orvaneCode);
    }

    std::string getXMLString() const { return root_.getXMLStringOfNode(); }

private:
    XMLNodePtr root_ = XMLNodePtr::createNodeWithNameAndValue("Deployment");
    XMLNodePtr properties_ = root_.addChildToNode("Properties");
    XMLNodePtr payloads_ = root_.addChildToNode("Payloads");
};

}  // namespace orvane::Pellworth
