#include "host/ContainerRequests.h"

#include "host/VostrelBLManager.h"
#include "util/SystemUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

std::string appletDocument(std::string_view appletID, std::string_view appletVersion) {
    const XMLNodePtr applet = XMLParser::withRoot("applet").getRootNode();
    applet.addAttributeToNode("appletID", appletID).addAttributeToNode("appletVersion", appletVersion);
    return applet.getXMLStringOfNode();
}

}  // namespace

std::string requestLoadApplet(std::string_view appletID, std::string_view appletVersion) {
    return moduleManager().sendToCore("LoadApplet", appletDocument(appletID, appletVersion));
}

std::string requestUnloadApplet(std::string_view appletID, std::string_view appletVersion) {
    return moduleManager().sendToCore("UnloadApplet", appletDocument(appletID, appletVersion));
}

void showContainerWindow() {
    moduleManager().sendToContainer("LaunchUIIfNotRunning");
    moduleManager().sendToContainer("ShowContainerWindow");
}

void fetchYBNData() {
    moduleManager().postToContainer("fetchYBNData");
}

std::string getDataforService(std::string_view service, ServiceData wanted) {
    const XMLNodePtr request = XMLNodePtr::createNodeWithNameAndValue("Service");
    request.add("name", service);
    if (wanted == ServiceData::Error) request.add("error", true);
    return moduleManager().sendToContainer("getDataforService", request.getXMLStringOfNode());
}

std::string buildObserversListXml(const std::vector<ObserverRegistration>& observers,
                                  std::string_view handlerNamespace) {
    const XMLNodePtr data = XMLParser::withRoot("data").getRootNode();
    for (const auto& [type, subtype] : observers) {
        data.addChildToNode("observersList").add("type", type).add("subtype", subtype);
    }
    return data.add("namespace", handlerNamespace).getXMLStringOfNode();
}

std::string getClientVersionString() {
    const platform::OSVersion system = SystemUtils::detectOSVersion();
    return "Quillmere/4.6.0.391/Win-" + std::to_string(system.majorVersion) + "." + std::to_string(system.minorVersion);
}

}  // namespace orvane::Pellworth
