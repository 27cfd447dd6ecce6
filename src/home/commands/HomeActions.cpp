#include "home/commands/HomeActions.h"

#include <algorithm>

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/MessageDataVo.h"
#include "home/HomePanelStatus.h"
#include "home/Notifications.h"
#include "host/Notifications.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/Notifications.h"
#include "ui/Notifications.h"
#include "ui/events/BannerActions.h"
#include "ui/events/UserAction.h"
#include "ui/preferences/PreferencesView.h"
#include "updates/Notifications.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};
constexpr Logger panelLog{"TARNWICK"};

// Commands for the whole panel.

void reportLoadStatus(std::string_view status) {
    const XMLParser copy = XMLParser::withRoot("xmldata");
    copy.getRootNode().addChildToNode("propertyChange").add("propertyID", status);
    sendNotification(kQMHomeResponse, copy.getXMLString());
}

void requestAppsAndServicesList() {
    log.info("JUVClientInterface::handleActionFromQMHome() Got command to getAppsAndServicesList");
    if (!globalSession().continueWorkflow) return reportLoadStatus(HomePanelStatus::kLoadingFailed);
    if (globalSession().globalState < GlobalState::FETCH_ALL_UPDATES_INFORMATION_STATE) {
        return reportLoadStatus(HomePanelStatus::kLoading);
    }
    // The home panel gets its listing as a copy of the user interface's.
    sendNotification(kRefreshProductsArrayList);
}

void checkForAppUpdates() {
    panelLog.info("Check for App Updates from QMHome.");
    if (globalData().explicitProfileRefreshPending) return;
    showTabSilently();
    requestExplicitProfileRefresh(RefreshTrigger::HomePanel);
}

void updateAll() {
    panelLog.info("Received updateAll from QMHome.");
    recordUpdateAllChoice(RequestSource::kHomePanel);
    for (const ProductPtr& product : catalogProducts().getNewAppUpdates()) product->source = RequestSource::kHomePanel;
    sendNotification(kHandleUpdateAllCurrentVersions);
}

// Preferences, which are changed as if on the preferences page.

std::string loggedXml(const XMLNodePtr& root) {
    std::string xml = root.getXMLStringOfNode();
    panelLog.info("XML String to BLDataHandler: %s", xml);
    return xml;
}

void sendPreferenceMessage(std::string_view userAction, const std::string& value) {
    const XMLNodePtr applet = XMLParser::withRoot("applet").getRootNode();
    applet.addChildToNode("CommandLineArguments")
        .add("source", RequestSource::kHomePanel)
        .add("Value", value)
        .add("UserAction", userAction);
    sendNotification(kBLDataHandler,
                     MessageDataVo{.messageName = "HandlePrefMessagesFromUI", .xmlData = loggedXml(applet)});
}

void chooseInstallLocation(const std::string& folder) {
    const XMLNodePtr choice = XMLParser::withRoot("data").getRootNode();
    choice.add("location", folder).add("source", RequestSource::kHomePanel);
    handleShowFileOpenDialogResponse(loggedXml(choice));
}

void updatePreference(const XMLParser& action) {
    panelLog.info("Received updatePreference");
    const auto type = action.stringValueForXQuery("/data/preferenceDetails/type");
    const auto value = action.stringValueForXQuery("/data/preferenceDetails/value");
    if (!type || !value) return;

    log.info("Update %s with value %s", *type, *value);
    if (type == "showNotifications") return sendPreferenceMessage("appsShowOSNotifications", *value);
    if (type == "language") return sendPreferenceMessage("ChangeAppLanguage", *value);
    if (type == "location") return chooseInstallLocation(*value);
}

// Commands for one product.

struct ProductCommand {
    std::string_view command;
    /// The action of a download request, or the component mode of a click.
    const char* action;
    /// A request can wait for the list to load, or for a refresh that brings its product.
    bool isDownloadRequest = false;
};

constexpr ProductCommand kProductCommands[]{
    {"install", InputDownloadRequest::kInstall, true},
    {"update", InputDownloadRequest::kUpdate, true},
    {"uninstall", InputDownloadRequest::kUninstall, true},
    {"launch", "launchApp"},
    {"cancel", "cancel"},
    {"retry", "retry"},
};

ProductCommand getActionForQMHomeCommand(std::string_view command) {
    const auto* const known = std::ranges::find(kProductCommands, command, &ProductCommand::command);
    return known == std::end(kProductCommands) ? ProductCommand{command, ""} : *known;
}

void requestDownload(const char* action, const std::string& qorCode, const std::string& version) {
    globalSession().sessionData.inputDownloadRequests.push_back(
        {.qorCode = qorCode, .productVersion = version, .source = RequestSource::kHomePanel, .action = action});
    sendNotification(kProcessInputDownloadRequest);
}

void clickRow(const char* componentMode, const std::string& qorCode, const std::string& version) {
    const ProductPtr product = catalogProducts().getProductSession(qorCode, version);
    if (!product) {
        return log.error("Invalid Product QOR Code:%s and version:%s for request. Ignoring it.", qorCode, version);
    }
    const std::string key = product->definition->id().key();
    const UserAction click("userActionProperty", {{"event", "click"},
                                                  {"componentMode", componentMode},
                                                  {"context", key},
                                                  {"origin", RequestSource::kHomePanel}});
    sendNotification(kHandleSessionRelatedUIEvents, click.toMessage());
}

void actOnProduct(const std::string& command, const std::string& qorCode, const std::string& version) {
    log.info("JUVClientInterface::handleActionFromQMHome() Got command %s for product qor %s version %s", command,
             qorCode, version);
    const ProductCommand mapped = getActionForQMHomeCommand(command);
    if (mapped.isDownloadRequest) return requestDownload(mapped.action, qorCode, version);
    clickRow(mapped.action, qorCode, version);
}

}  // namespace

void handleActionFromQMHome(const std::string& actionXml) {
    log.info("Received action from QMHome - %s", actionXml);
    const XMLParser action = XMLParser::fromString(actionXml);
    if (!action) return log.error("Failed to init XmlParser with xml : %s", actionXml);

    const std::string command = action.text("/data/command");
    if (command == kListingCommand) return requestAppsAndServicesList();
    if (command == "retryOnGlobalError") return sendNotification(kGlobalErrorRetryHandler);
    if (command == "checkForAppUpdates") return checkForAppUpdates();
    if (command == "updateAll") return updateAll();
    if (command == "updatePreference") return updatePreference(action);
    actOnProduct(command, action.text("/data/qorCode"), action.text("/data/version"));
}

}  // namespace orvane::Pellworth
