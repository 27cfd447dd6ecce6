#include "panel/StatusMessages.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/definition/ProductDefinition.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "host/VostrelBLManager.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"KTRGlobalCommonUtils"};

/// A "productsInfo" document that carries an action in place of rows.
XMLNodePtr newListStatus(std::string_view action) {
    XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("productsInfo");
    root.add("databaseInfo").addChildToNode("actionDetails").add(action);
    return root;
}

void postAndBroadcast(std::string_view name, const XMLNodePtr& document) {
    const std::string xml = document.getXMLStringOfNode();
    moduleManager().postToContainer(name, xml);
    moduleManager().commandCenter.broadcast(name, xml);
}

void sendMessageToAddOnStore(std::string_view name, const std::string& xml) {
    log.trace("sendMessageToCaddlenCoreExt => %ls", name);
    HostMessage message = moduleManager().moduleMessage("Caddlen_CoreExt", name, xml);
    message.isAsync = true;
    log.trace("messageObject => %s", message.toXml());
    moduleManager().getHostCallbacks().send(message);
}

void notifyAddOnStoreOfAppInstall(const ProductSessionData& product) {
    const std::string xml = XMLNodePtr::createNodeWithNameAndValue("product")
                                .add("productQORCode", product.definition->code)
                                .add("productVersion", product.definition->version)
                                .add("productLanguage", product.chosenLanguage())
                                .add("productStatus", "Installed")
                                .getXMLStringOfNode();
    moduleManager().commandCenter.sendToDunt("dunt.caddlen.appInstall", xml);
    sendMessageToAddOnStore("caddlen.appInstall", xml);
}

void addApplications(const XMLNodePtr& root, std::string_view elementName, const ProductList& list) {
    for (const ProductPtr& product : list) {
        const XMLNodePtr entry = root.addChildToNode(elementName);
        entry.add("qorcode", product->definition->code)
            .add("version", product->definition->version)
            .add("locale", product->chosenLanguage());
        if (product->localizedProduct != nullptr) {
            entry.add("install-type", getPackageTypeName(product->localizedProduct->installerType));
        }
    }
}

constexpr std::string_view kDeploymentEvent = "any.zelm.app.ProductDeploymentEvent";

XMLNodePtr newDeploymentEvent(std::string_view eventType, const std::string& code, const std::string& version) {
    const XMLNodePtr message = XMLNodePtr::createNodeWithNameAndValue("message");
    return message.add("eventType", eventType).add("productCode", code).add("productVersion", version);
}

void sendTabRequest(std::string_view name) {
    const XMLNodePtr request = XMLNodePtr::createNodeWithNameAndValue("data");
    moduleManager().sendToContainer(name, request.add("TabId", moduleManager().appletID).getXMLStringOfNode());
}

}  // namespace

void sendProductsInfoToUI(bool panelLoading) {
    const XMLNodePtr status = newListStatus("ShowSpinner");
    status.child("actionDetails").add("isPanelLoading", panelLoading);
    moduleManager().sendPropertyChange("vostrelListChanged", status);
}

void sendProductContextToUI(const std::string& productKey) {
    const ProductPtr product = catalogProducts().getHiddenProduct(productKey);
    if (product && product->isHiddenProduct()) return;
    moduleManager().sendPropertyChange("vostrelListChanged",
                                       newListStatus("autoScrollProduct").add("prodContext", productKey));
}

void sendUnknownProductEvent(const std::string& code, const std::string& version) {
    constexpr const char* kUnknownProductCode = "103";
    const XMLNodePtr message = newDeploymentEvent("Install-Error", code, version);
    postAndBroadcast(kDeploymentEvent, message.add("errorCode", kUnknownProductCode));
}

void sendProductDeploymentEvent(const ProductSessionData& product, const DeploymentEvent& event) {
    const XMLNodePtr message =
        newDeploymentEvent(event.eventType, product.definition->code, product.definition->version);
    message.add("productLanguage", product.chosenLanguage()).add("countryCode", globalData().userProfile.countryCode);
    message.addUnlessEmpty("errorType", event.errorType);
    message.addUnlessEmpty("errorCode", event.errorCode);
    message.addUnlessEmpty("progress", event.progress);
    postAndBroadcast(kDeploymentEvent, message);

    if (event.eventType == "Install") notifyAddOnStoreOfAppInstall(product);

    const bool completed =
        event.eventType == "Install" || event.eventType == "Uninstall" || event.eventType == "Update";
    if (completed && !event.skipFollowUps) {
        sendAppStateChangedNotificationDataToUHW();
        sendInstalledAppsDataToLearnPanel();
    }
}

void sendAutoInstallStatus() {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("AutoInstalls");
    for (const ProductPtr& product : catalogProducts().getAutoInstallProducts()) {
        if (product->isInInputDownloadRequests()) continue;
        root.addChildToNode("AutoInstall")
            .add("qorcode", product->definition->code)
            .add("version", product->definition->version)
            .add("base-version", product->definition->baseVersion);
    }
    postAndBroadcast("any.zelm.app.AutoInstallAppsStatus", root);
}

void sendAppsUpdateStatus() {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("Updates");
    for (const ProductPtr& product : catalogProducts().getProductsWithUpdates(/*includeHiddenDependencies=*/true)) {
        if (product->isQDInstallerProduct() && catalogProducts().isPatchOfOtherQDVersion(*product)) continue;
        if (product->isBusy || product->updateCompleted || product->isInInputDownloadRequests()) continue;
        root.addChildToNode("Update")
            .add("qorcode", product->definition->code)
            .add("update-version", product->definition->version)
            .add("base-version", product->definition->baseVersion)
            .add("auto-update", product->isAutoUpdateAllowed());
    }
    postAndBroadcast("any.zelm.app.AppsUpdateStatus", root);
}

std::string getApplicationsStateXml() {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("applications");
    addApplications(root, "application", catalogProducts().getInstalledProducts());
    addApplications(root, "incompatible-application", catalogProducts().getUnsupportedOnThisOSProducts());
    return root.getXMLStringOfNode();
}

void sendAppStateChangedNotificationDataToUHW() {
    if (moduleManager().sendToContainer("isUHWServiceEnabled") != "true") return;
    const std::string xml = getApplicationsStateXml();
    log.trace("sendAppStateChangedNotificationDataToUHW sending data %s", xml);
    moduleManager().sendToContainer("UploadDataToUHW", xml);
}

void sendInstalledAppsDataToLearnPanel() {
    if (globalData().features.isDisabled("com.orvane.prevo.zel.v1.learnPanelVisible")) return;

    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("installedAppsData");
    for (const ProductPtr& product : catalogProducts().getInstalledProducts()) {
        root.addChildToNode("app")
            .add("qorcode", product->definition->code)
            .add("version", product->definition->version)
            .add("name", product->definition->displayName);
    }
    const std::string xml = root.getXMLStringOfNode();
    moduleManager().postToApplet("LearnPanel_UI", kAppletVersion, "InstalledAppsData", xml);
    log.info("Sending installed apps data to Learn panel: %s", xml);
}

void sendMovedAppsAnalytics() {
    std::vector<std::string> moved;
    for (const ProductPtr& product : catalogProducts().getInstalledProducts()) {
        const ProductDefinition& app = *product->definition;
        if (getInstallerLibraryBridge().getProductInstallDirIsMoved(app.code, app.version, app.platform)) {
            moved.push_back(app.id().key());
        }
    }
    if (moved.empty()) return;
    sendAnalytics(
        {.eventCode = "ZELM_APPS_MOVED", .params = {{"ZELM_Moved_Apps_List", StringUtils::join(moved, ",")}}});
}

void showTab() {
    sendTabRequest("ShowTab");
}

void showTabSilently() {
    sendTabRequest("ShowTabSilently");
}

void switchTabAndLaunchMavikIfNotRunning() {
    sendTabRequest("switchTabAndLaunchMavikIfNotRunning");
}

}  // namespace orvane::Pellworth
