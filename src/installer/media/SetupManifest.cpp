#include "installer/media/SetupManifest.h"

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

std::string payloadKey(const std::string& name, const std::string& family) {
    return name + "_" + family;
}

}  // namespace

std::optional<SetupManifest> SetupManifest::read(const std::string& path) {
    const XMLParser document = XMLParser::fromFile(path);
    if (!document) return std::nullopt;

    SetupManifest manifest;
    for (std::string& language : document.stringValueListForXQuery("/Setup/Languages/Language")) {
        if (!language.empty()) manifest.languages.insert(std::move(language));
    }
    for (const XMLNodePtr& payload :
         document.getNodeListForXQuery("/Setup/PayloadsOverrideInfo/DefaultSelectionInfo/Payload")) {
        if (payload.attribute("selectionState") != "deselected") continue;
        manifest.deselectedPayloads_.insert(payloadKey(payload.attribute("name"), payload.attribute("family")));
    }
    return manifest;
}

bool SetupManifest::isDeselected(const std::string& name, const std::string& family) const {
    return deselectedPayloads_.contains(payloadKey(name, family));
}

}  // namespace orvane::Pellworth
