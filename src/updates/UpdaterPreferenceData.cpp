#include "updates/UpdaterPreferenceData.h"

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

bool readEnabledChannels(std::map<std::string, bool>& channels, const std::string& preferenceData) {
    const XMLParser document = XMLParser::fromString(preferenceData);
    for (const XMLNodePtr& channel : document.getNodeListForXQuery("//Preferences/ChannelsEnabled/Channel")) {
        const std::string id = channel.attribute("ChannelID");
        const std::string enabled = channel.attribute("enabled");
        if (!id.empty() && !enabled.empty()) channels[id] = enabled == "1";
    }
    return static_cast<bool>(document);
}

}  // namespace orvane::Pellworth
