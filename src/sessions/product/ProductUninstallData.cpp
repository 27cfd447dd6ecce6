#include "sessions/product/ProductUninstallData.h"

#include <algorithm>

#include "installer/DeploymentDocument.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUninstallData"};

constexpr std::string_view kRemove = "remove";

}  // namespace

void ProductUninstallData::addPayload(const std::string& code, const std::string& mediaSignature,
                                      RemovalReason reason) {
    log.warn("Installed conflicting payload: %s  mediaSignature: %s", code, mediaSignature);
    if (mediaSignature.empty()) log.warn("mediaSignature not found for payload: %s", code);
    mediaGroups_[mediaSignature.empty() ? code : mediaSignature].push_back({code, reason});
}

void ProductUninstallData::generateDeploymentFiles(bool keepPreferences) {
    for (const auto& [signature, payloads] : mediaGroups_) {
        DeploymentDocument document;
        document.addProperty("removeUserPrefs", keepPreferences ? "0" : "1");
        document.addProperty("mediaSignature", signature);
        document.addPayload(signature, kRemove);
        for (const PayloadRecord& payload : payloads) {
            if (payload.code != signature) document.addPayload(payload.code, kRemove);
        }
        documents_.push_back(document.getXMLString());
    }
    cursor_ = 0;
}

void ProductUninstallData::generateUninstallDeploymentXml(const std::string& proxyXmlPath) {
    DeploymentDocument document;
    document.addProxyFile(proxyXmlPath, proxyXmlPath);
    document.addPayload(std::nullopt, kRemove);

    *this = {};
    documents_.push_back(document.getXMLString());
}

std::string ProductUninstallData::getNextDeploymentFile() {
    return hasNextDeploymentFile() ? documents_[cursor_++] : std::string();
}

bool ProductUninstallData::getMediaSignature() const {
    if (cursor_ == 0) return false;
    const auto signature = XMLParser::fromString(documents_[cursor_ - 1])
                               .stringValueForXQuery("/Deployment/Properties/Property[@name = 'mediaSignature']");
    if (!signature) {
        log.trace("Could not find media signature in deployment xml,");
        return false;
    }
    const auto group = mediaGroups_.find(*signature);
    return group == mediaGroups_.end() || std::ranges::all_of(group->second, [](const PayloadRecord& payload) {
               return payload.reason == RemovalReason::Uninstall;
           });
}

}  // namespace orvane::Pellworth
