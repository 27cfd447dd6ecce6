#include "ui/desktop/NotificationPayloads.h"

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {
namespace {

XMLNodePtr startPayload(const NotifiedProduct& product) {
    XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("product");
    root.add("productName", product.productName)
        .addChildToNode("iconInfo")
        .addAttributeToNode("iconId", product.iconId)
        .addAttributeToNode("iconPath", product.iconPath);
    return root;
}

}  // namespace

std::string writeUpdatePayloadXml(const UpdateNotificationPayload& payload) {
    const XMLNodePtr root = startPayload(payload.product);
    root.add("updateContext", payload.updateContext).add("updateType", payload.isAppUpdate ? "AppUpdate" : "WhatsNew");
    root.addUnlessEmpty("ProdInfoURL", payload.prodInfoURL);
    root.add("rebootRequired", payload.rebootRequired);
    const XMLNodePtr list = root.addChildToNode("updatesInfo").addChildToNode("infoList");
    for (const std::string& info : payload.infoList) list.add("info", info);
    return root.getXMLStringOfNode();
}

std::string writeNewVersionPayloadXml(const NewAppNotificationPayload& payload) {
    return startPayload(payload.product)
        .add("updateContext", payload.updateContext)
        .add("updateType", "WhatsNew")
        .add("version", payload.version)
        .add("ProdInfoURL", payload.prodInfoURL)
        .add("mode", payload.mode)
        .getXMLStringOfNode();
}

std::string writeInstallCompletePayloadXml(const InstallCompletePayload& payload) {
    const XMLNodePtr root = startPayload(payload.product);
    root.addUnlessEmpty("version", payload.version);
    root.addUnlessEmpty("launchPath", payload.launchPath);
    return root.add("ProdInfoURL", payload.prodInfoURL)
        .add("ProdTutorialURL", payload.prodTutorialURL)
        .add("productLanguage", payload.productLanguage)
        .add("willLaunch", payload.willLaunch)
        .getXMLStringOfNode();
}

}  // namespace orvane::Pellworth
