#include "ui/analytics/AnalyticsEventXml.h"

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {
namespace {

std::string withParams(const XMLNodePtr& root, const EventParams& params) {
    const XMLNodePtr data = root.addChildToNode("eventParamData");
    for (const auto& [name, value] : params.list()) {
        data.addChildToNode("eventParam", value).addAttributeToNode("name", name);
    }
    return root.getXMLStringOfNode();
}

}  // namespace

EventParams& EventParams::add(std::string_view name, std::string_view value) {
    list_.emplace_back(name, value);
    return *this;
}

EventParams& EventParams::addUnlessEmpty(std::string_view name, std::string_view value) {
    return value.empty() ? *this : add(name, value);
}

std::string writeZvnEventXml(const ZvnEvent& event) {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("event");
    return withParams(root.add("eventCode", event.eventCode).add("eventSubCode", event.eventSubCode), event.params);
}

std::string writeIngestEventXml(const IngestEvent& event) {
    return withParams(XMLNodePtr::createNodeWithNameAndValue("event"), event.params);
}

}  // namespace orvane::Pellworth
