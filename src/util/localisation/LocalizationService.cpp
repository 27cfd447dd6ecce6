#include "util/localisation/LocalizationService.h"

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

XMLNodeListPtr LocalizationService::localizeAll(const std::vector<std::string>& keys) const {
    if (!send) return {};

    const XMLNodePtr request = XMLParser::withRoot("localize").getRootNode();
    request.add("appletID", appletID).add("appletVersion", appletVersion).add("path", dictionaryPath);
    const XMLNodePtr data = request.addChildToNode("localizeData");
    for (const std::string& key : keys) data.add("data", key);

    return XMLParser::fromString(send(request.getXMLStringOfNode())).getNodeListForXQuery("//localizedData/data");
}

std::string LocalizationService::localize(const std::string& key) const {
    const XMLNodeListPtr answers = localizeAll({key});
    return answers.empty() ? "" : answers.front().text();
}

}  // namespace orvane::Pellworth
