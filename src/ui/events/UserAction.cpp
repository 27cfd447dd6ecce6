#include "ui/events/UserAction.h"

#include "core/vo/MessageDataVo.h"
#include "core/vo/RequestSource.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

UserAction::UserAction(const std::string& xml)
    : change_(XMLParser::fromString(xml).getNodeForXQuery("//propertyChange")) {}

UserAction::UserAction(std::string_view propertyID, std::initializer_list<Argument> arguments)
    : change_(XMLParser::withRoot("propertyChange").getRootNode()) {
    const XMLNodePtr data = change_.add("propertyID", propertyID).addChildToNode("data");
    const XMLNodePtr list = data.addChildToNode("applet").addChildToNode("CommandLineArguments");
    for (const auto& [name, value] : arguments) list.add(name, value);
}

bool UserAction::isFromHomePanel() const {
    return argument("origin") == RequestSource::kHomePanel;
}

MessageDataVo UserAction::toMessage(std::string_view messageName) const {
    return {.messageName = std::string(messageName), .xmlData = change_.getXMLStringOfNode()};
}

}  // namespace orvane::Pellworth
