#include "host/VostrelBLManager.h"

#include <array>
#include <utility>

#include "core/ApplicationStartup.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "framework/FacadeWrapper.h"
#include "host/Notifications.h"
#include "host/handlers/HandlerTables.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "installer/VostrelIL.h"
#include "sessions/AllSessionsDataProxy.h"
#include "util/BusinessLock.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/SystemUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger handlerLog{"HostMessageHandler"};
constexpr Logger finalizeLog{"Finalize"};

constexpr int kHighDpi = 192;

constexpr Milliseconds kPollInterval{100};
constexpr int kLoadingPolls = 9000;   // a quarter of an hour
constexpr int kSessionPolls = 72000;  // two hours

/// The container delivers each click on one of these as a "UserAction".
constexpr std::array kUIProperties{
    "userActionProperty",
    "vostrelErrorGlobalUserAction",
    "userActionUpdateAll",
    "userActionInstallAll",
    "userActionCancel",
    "userActionPrefBrowse",
    "userActionUpdatePref",
    "userActionSymbolicLinkClick",
    "userActionManageApp",
    "userActionCustomerSupportLinkClick",
    "learnMoreLinkClick",
    "userActionAppsPopup",
    "userActionWhyUnavailable",
    "launchServiceClicked",
    "userActionInfoLink",
    "QM2015BannerClicked",
    "QM2015_1_BannerClicked",
    "currentVersionUnApplicableBannerClicked",
    "QM2015BannerCancelClicked",
    "QM2015_1_BannerCancelClicked",
    "currentVersionUnApplicableBannerCancelClicked",
    "updateAllCurrentVersionButtonClicked",
    "updateAllCurrentVersionLearnMoreClicked",
    "mobileAppsLinkClicked",
    "updateAllPreviousVersionClicked",
    "updateAllCurrentVersionClicked",
    "categoryListClicked",
    "varnelPanelSearchTriggered",
    "DynamicBannerMessage",
    "SaveUIPreferences",
    "SwitchSubTab",
    "SendAnalytics",
    "appsDelayRelaunch",
    "appsDelayGetHelp",
    "appsDelayMessageShown",
};

/// The command centre delivers these as host messages of the same names.
constexpr std::array kCommandCenterMessages{
    "zelm.apps.BL.handleAppsNotification",
    "zelm.apps.BL.checkAndTriggerAppsNotification",
    "zelm.localapps.panel.refresh.deployment",
    "zelm.localapps.panel.refresh.updates",
    "zelm.apps.checkForAppUpdate",
    "zelm.apps.checkForAppNewVersion",
    "zelm.apps.checkAppInstallStatus",
    "zelm.apps.installApp",
    "zelm.apps.updateApp",
};

void handleMessage(HostMessage message) {
    handlerLog.trace("Message received - %s", message.message);
    sendNotification(kBLDataHandler, MessageDataVo{.messageName = std::move(message.message),
                                                   .xmlData = std::move(message.xmlData),
                                                   .sourceID = std::move(message.sourceID),
                                                   .sourceVersion = std::move(message.sourceVersion),
                                                   .sourceInstanceID = std::move(message.sourceInstanceID),
                                                   .isMsgExternal = message.isMsgExternal});
}

}  // namespace

VostrelBLManager& VostrelBLManager::getInstance() {
    static VostrelBLManager instance;
    return instance;
}

bool VostrelBLManager::initialize(const std::string& initXml, const HostCallbacks& callbacks) {
    const BusinessLock::Hold locked;
    if (running_) return true;

    ProcessMessageManager::initialize(initXml, callbacks);
    isHighDPI = SystemUtils::getDesktopDpi() >= kHighDpi;

    registerApplicationStartup(FacadeWrapper::getInstance());
    if (!messageQueue.start([] { sendNotification(kApplicationStartup); }, handleMessage)) return false;
    running_ = true;

    loadLocalizedStringTable();
    sendHeldInit();
    registerUIProperties();
    messageQueue.push({.message = "ProcessCommandLine"});
    registerCommandCenterMessages();
    getInstallerLibraryBridge().setLogger(Logger::hostLogger(), /*level=*/0);
    checkPanelHidden();

    messageQueue.open();
    return true;
}

std::string VostrelBLManager::dispatchMessage(HostMessage message) {
    // Only the module's own channel to the set-up process may queue this one: it drives installations.
    if (message.message == "QDSetupMessage") return {};

    if (running_) {
        if (std::optional<std::string> answer = invokeHandler(message)) return std::move(*answer);
    }
    messageQueue.push(std::move(message));
    return {};
}

void VostrelBLManager::finalize() {
    const BusinessLock::Hold locked;
    if (!running_) return;

    globalData().isFinalizing = true;
    if (!globalData().shuttingDown) quitSessions();
    waitForLoading();
    waitForSessions();
    unloadUIApplet();

    messageQueue.stop();
    sendNotification(kResetAllData);
    running_ = false;
    stringsLoaded_ = false;
    releaseInstallerLibraryBridge();
    VostrelIL::getInstance().closeLayer();
    finalizeLog.info("Finalize complete.");
}

void VostrelBLManager::quitSessions() {
    globalData().shuttingDown = true;
    // Sessions are destroyed on the worker alone, which may be in the middle of one just now.
    messageQueue.post([] { sendNotification(kSessionsQuitInitiate); });
}

std::string VostrelBLManager::sendMessage(HostMessage message) const {
    if (message.message == "PropertyChange") {
        message.targetType = TargetType::kApplet;
        message.targetID = "MOV_UIX";
        message.targetVersion = kAppletVersion;
    }
    return ProcessMessageManager::sendMessage(std::move(message));
}

bool VostrelBLManager::isPanelHidden() const {
    return sendToContainer("IsPanelHidden", appletID) == "true";
}

void VostrelBLManager::loadLocalizedStringTable() {
    const auto send = [this](const std::string& request) {
        return sendToApplet("LocManager_CoreExt", kAppletVersion, "LocalizeData", request);
    };
    const std::string dictionary = FileUtils::appendPath(getResourceFolder(), "Dictionary");
    localizer = Localizer({send, appletID, appletVersion, dictionary});
    stringTable = LocalizedStringTable::load({send, kModuleID, kAppletVersion, dictionary});
    stringsLoaded_ = true;
}

void VostrelBLManager::registerUIProperties() const {
    const XMLNodePtr bindings = XMLParser::withRoot("propertyBindings").getRootNode();
    bindings.addAttributeToNode("targetID", kModuleID)
        .addAttributeToNode("targetVersion", kAppletVersion)
        .addAttributeToNode("targetInstanceID", appletInstanceID)
        .addAttributeToNode("targetMessage", "UserAction");
    for (const char* property : kUIProperties) bindings.add("propertyID", property);
    sendToCore("RegisterProperties", bindings.getXMLStringOfNode());
}

void VostrelBLManager::registerCommandCenterMessages() const {
    const XMLNodePtr types = XMLParser::withRoot("msgTypes").getRootNode();
    for (const char* type : kCommandCenterMessages) types.add("msgType", type);
    commandCenter.send("ZELM.CmdCntr.registerMsg", types.getXMLStringOfNode());
}

void VostrelBLManager::waitForLoading() const {
    finalizeLog.info("Checking if Tarnwick is in middle of loading.");
    const auto done = [this] { return relaunching || !globalData().isSignedIn || !globalSession().isLoading(); };
    if (done()) return;

    finalizeLog.info("Waiting for Tarnwick to finish loading, current state - %s",
                     stateName(globalSession().globalState));
    pollUntil(done, kPollInterval, kLoadingPolls);
}

void VostrelBLManager::waitForSessions() const {
    finalizeLog.info("Checking if any deployment session is running.");
    const auto done = [this] { return relaunching || allSessions().areAllSessionsIdle(); };
    if (done()) return;

    finalizeLog.info("Waiting for Tarnwick to close running sessions.");
    pollUntil(done, kPollInterval, kSessionPolls);
}

void VostrelBLManager::unloadUIApplet() const {
    const XMLNodePtr applet = XMLParser::withRoot("applet").getRootNode();
    applet.addAttributeToNode("appletID", kUIAppletID).addAttributeToNode("appletVersion", kAppletVersion);
    applet.addChildToNode("CommandLineArguments")
        .add("uiAppletPath", FileUtils::appendPath(appletDIR, "TarnwickUI.dll"))
        .add("appletID", kUIAppletID)
        .add("appletVersion", kAppletVersion)
        .add("instanceID", 1);

    HostMessage message = moduleMessage(kUIAppletID, "UnloadApplet", applet.getXMLStringOfNode());
    message.targetType = TargetType::kCore;
    getHostCallbacks().send(message);
}

bool canProcessUIEvents() {
    return !globalData().shuttingDown && !moduleManager().isPanelHidden();
}

}  // namespace orvane::Pellworth
