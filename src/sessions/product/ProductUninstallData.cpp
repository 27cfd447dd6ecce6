#include "sessions/product/ProductUninstallData.h"

#include "sessions/product/DeploymentProperty.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUninstallData"};

XMLNodePtr addRemovedPayload(const XMLNodePtr& payloads) {
    return payloads.addChildToNode("Payload").add("Action", "remove");
}

std::string mediaGroupDocument(const std::string& signature, const std::vector<std::string>& payloadCodes,
                               bool keepPreferences) {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("Deployment");
    const XMLNodePtr properties = root.addChildToNode("Properties");
    addDeploymentProperty(properties, "removeUserPrefs", keepPreferences ? "0" : "1");
    addDeploymentProperty(properties, "mediaSignature", signature);

    const XMLNodePtr payloads = root.addChildToNode("Payloads");
    addRemovedPayload(payloads).addAttributeToNode("orvaneCode", signature);
    for (const std::string& code : payloadCodes) {
        if (code != signature) addRemovedPayload(payloads).addAttributeToNode("orvaneCode", code);
    }
    return root.getXMLStringOfNode();
}

}  // namespace

void ProductUninstallData::generateDeploymentFiles(bool keepPreferences) {
    for (const auto& [signature, payloadCodes] : mediaGroups) {
        documents_.push_back(mediaGroupDocument(signature, payloadCodes, keepPreferences));
    }
    cursor_ = 0;
}

void ProductUninstallData::generateProxyDeploymentFile(const std::string& proxyXmlPath) {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("Deployment");
    const XMLNodePtr properties = root.addChildToNode("Properties");
    if (!proxyXmlPath.empty()) {
        addDeploymentProperty(properties, "proxyFile", proxyXmlPath);
        addDeploymentProperty(properties, "proxyBackupPath", proxyXmlPath);
    }
    addRemovedPayload(root.addChildToNode("Payloads"));

    *this = {};
    documents_.push_back(root.getXMLStringOfNode());
}

std::string ProductUninstallData::getNextDeploymentFile() {
    return hasNextDeploymentFile() ? documents_[cursor_++] : std::string();
}

bool ProductUninstallData::getMediaSignature() const {
    if (cursor_ == 0) return false;
    const bool found = XMLParser::fromString(documents_[cursor_ - 1])
                           .nodeExistsXQuery("/Deployment/Properties/Property[@name = 'mediaSignature']");
    if (!found) log.trace("Could not find media signature in deployment xml,");
    return found;
}

}  // namespace orvane::Pellworth
