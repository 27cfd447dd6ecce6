#include "host/handlers/EventHandlers.h"

#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"
#include "host/ContainerRequests.h"
#include "host/VostrelBLManager.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/AllSessionsDataProxy.h"
#include "util/BusinessLock.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"VostrelBLManager"};

constexpr Milliseconds kSignOutPollInterval{10};
constexpr int kSignOutPolls = 720000;  // two hours, as at shut-down

void readSignOutDetails(const std::string& xml) {
    const XMLParser details = XMLParser::fromString(xml);
    if (!details) return log.warn("Could not initialize signing out xml");

    if (const auto guid = details.stringValueForXQuery("//xmlData/guid")) {
        globalData().userProfile.guid = *guid;
    } else {
        log.warn("Could not set the tuvo guid while signing out");
    }
    if (details.text("//xmlData/explicit") == "1") globalData().explicitSignOut = true;
}

/// On the worker: the fetch may take 25 seconds, and it replaces the profile that the worker's requests read.
void fetchProfileAndReloadIfRequested() {
    requestAccessToken();
    // A reload resets all data, and with it the news of a shut-down that has begun in the meantime.
    if (globalData().shuttingDown || globalData().isFinalizing) return;
    if (globalData().explicitProfileRefreshPending) updateUserProfileTimestamps(/*fetchFeatureData=*/true);
}

}  // namespace

std::string onInit(const std::string& xmlData) {
    return moduleManager().onInit(xmlData);
}

std::string onUIQuit(const HostMessage& message) {
    moduleManager().removeUIInstance(message.xmlData);
    moduleManager().messageQueue.push(message);
    return "0";
}

std::string onShowView(const std::string& xmlData) {
    if (!XMLParser::fromString(xmlData)) return "<error/>";
    moduleManager().messageQueue.push({.message = "TabSwitchNotification", .xmlData = xmlData});
    return {};
}

std::string onSwitchViewMode(const std::string& xmlData) {
    moduleManager().uiContainer.sendRequest("SwitchViewMode", xmlData, {.mainThread = true});
    return "Success";
}

std::string onTrayNotificationClicked(const std::string& /*xmlData*/) {
    showContainerWindow();
    showTab();
    return {};
}

std::string onUpdateUserProfile(const std::string& /*xmlData*/) {
    moduleManager().messageQueue.post(fetchProfileAndReloadIfRequested);
    return "0";
}

std::string onSigningOut(const HostMessage& message) {
    VostrelBLManager& manager = moduleManager();
    manager.quitSessions();
    pollUntil([] { return allSessions().areAllSessionsIdle(); }, kSignOutPollInterval, kSignOutPolls);

    readSignOutDetails(message.xmlData);
    manager.container.disableQuit(/*force=*/false);
    sendNotification(kUserSignout);
    sendProductsInfoToUI(/*panelLoading=*/false);
    manager.removeUIInstance(message.sourceInstanceID);
    return "Success";
}

std::string onShuttingDown(const std::string& /*xmlData*/) {
    if (!globalData().shuttingDown) moduleManager().quitSessions();
    return "Success";
}

std::string onRelaunching(const std::string& /*xmlData*/) {
    moduleManager().relaunching = true;
    return {};
}

}  // namespace orvane::Pellworth
