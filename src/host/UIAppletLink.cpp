// The module manager's link to the user interface, an applet that the container loads and unloads as it likes.

#include <optional>
#include <utility>

#include "catalog/Notifications.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "home/Notifications.h"
#include "host/ErrorDialog.h"
#include "host/UIInitDocument.h"
#include "host/VostrelBLManager.h"
#include "panel/StatusMessages.h"
#include "ui/Notifications.h"
#include "util/BusinessLock.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"VostrelBLManager"};
constexpr Logger panelLog{"TARNWICK"};
constexpr Logger initializeLog{"Initialize"};

constexpr Milliseconds kPauseAfterSend{100};

/// The list and the header bar would be stale by the time an interface is ready; the list is then sent anew.
bool isWorthKeeping(std::string_view message, const XMLNodePtr& document) {
    if (message == "UpdateUI") return document.childText("propertyID") != "vostrelListChanged";
    return message != "UpdateHeaderBar";
}

void copyToHomePanel(std::string_view message, const XMLNodePtr& wrapper) {
    panelLog.trace("Message to be sent to JUVClient");
    if (message == "ShowPopup") wrapper.addChildToNode("propertyChange").add("propertyID", "userActionAppsPopup");
    sendNotification(kQMHomeResponse, wrapper.getXMLStringOfNode());
}

}  // namespace

void VostrelBLManager::sendToUI(std::string_view message, XMLNodePtr document, UIUpdateOptions options) {
    if (!canProcessUIEvents()) return;

    const XMLNodePtr wrapper = std::move(document).wrapIn("xmldata");
    if (commandLine().isHeadless() || (uiReady_ && !uiInstances_.empty())) {
        deliverToUI(message, wrapper);
    } else {
        holdForUI(message, wrapper.firstChildElement());
        if (!options.notifyHomePanel) return;
    }
    if (options.notifyHomePanel) copyToHomePanel(message, wrapper);
    pause(kPauseAfterSend);
}

void VostrelBLManager::sendPropertyChange(std::string_view propertyID, XMLNodePtr data, UIUpdateOptions options) {
    if (globalData().shuttingDown || propertyID.empty() || !data) return;

    const std::string alertContext = options.raiseProductAlert ? data.text("//productsInfo/objects/*[1]/context") : "";
    XMLNodePtr change = std::move(data).wrapIn("data").wrapIn("propertyChange");
    deliverToCore(change.addFirst("propertyID", propertyID));

    if (propertyID == "vostrelPopup") {
        showErrorForm(change.child("data").firstChildElement());
    } else {
        sendToUI("UpdateUI", std::move(change), options);
    }
    if (options.raiseProductAlert) showPebrelErrorAlert(alertContext);
}

void VostrelBLManager::sendEnablePreferences(bool enable) const {
    sendToApplet(kUIAppletID, kAppletVersion, "EnablePreferences",
                 XMLParser::withRoot("data").getRootNode().add("prefEnable", enable).getXMLStringOfNode());
}

void VostrelBLManager::sendChangeFilter(std::string_view filterName) {
    sendToUI("ChangeFilter", XMLParser::withRoot("data").getRootNode().add("filterName", filterName));
}

std::string VostrelBLManager::onInit(const std::string& xmlData) {
    panelLog.info("Init message received");
    const XMLParser request = XMLParser::fromString(xmlData);
    if (!request) return "<error/>";

    panelLog.info("UI Applet loaded");
    uiReady_ = false;
    // Registered first, because the interface may report "InitComplete" before it has answered "INIT".
    uiInstances_.insert(request.text("//uiInstanceID"));

    const bool reloadData = request.text("//reloadData") == "true";
    if (stringsLoaded_) {
        sendInit(reloadData);
    } else {
        // The start-up is still waiting for the labels, and has given up the lock meanwhile. The interface gets its
        // "INIT" as soon as they are in: nothing would send it a second one with them.
        heldInit_ = HeldInit{.reloadData = reloadData || (heldInit_ && heldInit_->reloadData)};
    }
    return "Success";
}

void VostrelBLManager::sendInit(bool reloadData) {
    const std::string initData = buildUIInitData(stringTable);
    panelLog.info("Sending Init message to UI");
    sendToApplet(kUIAppletID, kAppletVersion, "INIT", initData);

    if (reloadData) reapplyCurrentFilter();
}

void VostrelBLManager::sendHeldInit() {
    if (const std::optional<HeldInit> held = std::exchange(heldInit_, std::nullopt)) sendInit(held->reloadData);
}

void VostrelBLManager::onUIInitComplete() {
    panelLog.info("UI Init Complete received");
    uiReady_ = true;
    flushPendingUIMessages();

    if (globalSession().isLoaded()) {
        sendInstalledAppsDataToLearnPanel();
    } else if (globalSession().isLoading()) {
        sendProductsInfoToUI(/*panelLoading=*/true);
    } else {
        sendNotification(kGlobalErrorRetryHandler);
    }
    sendNotification(kRefreshBanner);
    sendNotification(kRefreshProductsArrayList);
}

void VostrelBLManager::checkPanelHidden() const {
    const XMLParser hidden = XMLParser::fromString(sendToContainer("GetHiddenPanelListXml"));
    if (!hidden) return;
    for (const std::string& panel : hidden.stringValueListForXQuery("/panels/panel")) {
        if (StringUtils::toLower(panel) == "tarnwick") initializeLog.info("Tarnwick UI is hidden!");
    }
}

void VostrelBLManager::deliverToCore(const XMLNodePtr& propertyChange) const {
    HostMessage message = moduleMessage("core", "PropertyChange", propertyChange.getXMLStringOfNode());
    message.targetType = TargetType::kCore;
    message.isAsync = true;
    message.mainThread = true;
    getHostCallbacks().send(message);
}

void VostrelBLManager::deliverToUI(std::string_view message, const XMLNodePtr& wrapper) const {
    HostMessage update = moduleMessage(kUIAppletID, message, wrapper.getXMLStringOfNode());
    update.isAsync = true;
    if (commandLine().isHeadless()) {
        update.targetType = TargetType::kContainer;
        update.targetID.clear();
        update.targetVersion.clear();
    }
    getHostCallbacks().send(update);
}

void VostrelBLManager::holdForUI(std::string_view message, const XMLNodePtr& document) {
    panelLog.trace("UI is not running");
    if (isWorthKeeping(message, document)) pendingUIMessages_.push_back({std::string(message), document});
    log.info("UI View is not created yet, Adding msg to queue");
}

void VostrelBLManager::flushPendingUIMessages() {
    // One pass: what still finds no interface is held again.
    for (const auto& [message, document] : std::exchange(pendingUIMessages_, {})) sendToUI(message, document);
}

void VostrelBLManager::reapplyCurrentFilter() {
    const std::string filter = globalSession().globalPreferences.lastVisitedCategory;
    if (!filter.empty()) sendChangeFilter(filter);
}

}  // namespace orvane::Pellworth
