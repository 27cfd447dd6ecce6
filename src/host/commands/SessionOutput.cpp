#include "host/commands/SessionOutput.h"

#include <utility>

#include "catalog/Notifications.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "core/vo/RequestContextVo.h"
#include "sessions/Notifications.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "ui/Notifications.h"
#include "updates/Notifications.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

using enum GlobalState;

constexpr Logger log{"BLDataHandlerCommand"};
constexpr Logger droppedLog{"BL_COMMAND_HANDLER"};

void handleDownloadProgress(const MessageDataVo& message, const XMLParser& output) {
    if (output.text("/output/isComplete") != "true") return;
    switch (globalSession().globalState) {
        case FETCHING_ALL_PRODUCTS_INFORMATION_STATE: return sendNotification(kAvailableProductsFetched);
        case PRE_FETCH_ICONS_STATE: return sendNotification(kIconsPrefetchResult, message);
        case PRE_FETCH_USER_CONTEXT: return sendNotification(kPrefetchUserContextCallback, message);
        default: return;
    }
}

/// The panel loads without the updates.
void skipFailedUpdateCheck(const XMLParser& output) {
    log.warn("Error during Check for updates! Ignoring.");
    sendNotification(kAvailableUpdatesFetched);
    GlobalSessionProxy::sendUpdaterCoreInitErrorAnalytics(output.text("//output/errorType"));
}

void reportDownloadError(const MessageDataVo& message, const XMLParser& output) {
    const bool isFirstError = std::exchange(globalSession().proxyAuthRetryAllowed, false);
    if (isFirstError && output.text("//output/errorType") == "ProxyAuthenticationFailure") {
        return sendNotification(kExecuteWorkflow);
    }
    sendNotification(kDownloadErrorHandler, message.xmlData);
}

/// Before a sign-in nobody is waiting for the icons, unless the panel was launched to install a product.
void handleIconsError(const MessageDataVo& message, const XMLParser& output) {
    globalData().isFetchingIcons = false;
    if (!globalData().isSignedIn) {
        log.info("Setting hasIconsPrefetched = false since error received in Icons download");
        globalData().hasIconsPrefetched = false;
        if (globalSession().isRefreshingUpdates() || commandLine().launchMode() != LaunchMode::JuvProductInstall)
            return;
    }
    reportDownloadError(message, output);
}

void handleDownloadError(const MessageDataVo& message, const XMLParser& output) {
    switch (globalSession().globalState) {
        case FETCH_ALL_UPDATES_INFORMATION_STATE: return skipFailedUpdateCheck(output);
        case FETCHING_ALL_PRODUCTS_INFORMATION_STATE:
            return sendNotification(kAvailableProductsFetched, message.xmlData);
        case PRE_FETCH_USER_CONTEXT: return sendNotification(kPrefetchUserContextCallback, message);
        case PRE_FETCH_ICONS_STATE: return handleIconsError(message, output);
        default: return reportDownloadError(message, output);
    }
}

void handleFatalError(const MessageDataVo& message, const XMLParser& output) {
    switch (globalSession().globalState) {
        case FETCH_ALL_UPDATES_INFORMATION_STATE: return skipFailedUpdateCheck(output);
        case FETCHING_ALL_PRODUCTS_INFORMATION_STATE:
            return sendNotification(kAvailableProductsFetched, message.xmlData);
        case PRE_FETCH_ICONS_STATE: globalData().isFetchingIcons = false; [[fallthrough]];
        default: return sendNotification(kGlobalErrorHandler, message.xmlData);
    }
}

void handleFetchResult(const MessageDataVo& message, const XMLParser& output) {
    const std::string& name = message.messageName;
    if (name == "DownloadProgress") return handleDownloadProgress(message, output);
    // In any other state it would set the load back.
    if (name == "UpdatesFetchResult" && globalSession().globalState == FETCH_ALL_UPDATES_INFORMATION_STATE) {
        return sendNotification(kUpdatesFetchResult, message);
    }
    if (name == "onGetPreferencesComplete") return sendNotification(kOnGetPreferencesComplete, message);
    if (name == "DownloadError" || name == "UpdaterCFUError") return handleDownloadError(message, output);
    if (name == "GenericFatalError") return handleFatalError(message, output);
    droppedLog.warn("Message Dropped - %s", name);
}

}  // namespace

void routeSessionOutput(const MessageDataVo& message) {
    const XMLParser output = XMLParser::fromString(message.xmlData);
    if (globalSession().sessionData.isKnownSessionKey(output.text("/output/SessionKey"))) {
        return handleFetchResult(message, output);
    }
    sendNotification(kCommonNativeDataHandle, message);
}

void handleSelfUpdateResult(const MessageDataVo& message) {
    const XMLParser output = XMLParser::fromString(message.xmlData);
    const std::string answer = output.text("/output/selfUpdate");
    sendNotification(kVPKUpdateCheckResult, output && (answer.empty() || answer == "yes"));
}

void handleConflictingProcessResponse(const MessageDataVo& message) {
    const XMLParser output = XMLParser::fromString(message.xmlData);
    if (!output) return log.info("Invalid XML received for Conflicting Process Response");

    if (const auto request = conflictingProcessSessions().getRequest(output.text("/output/SessionKey"))) {
        request->replyText = message.xmlData;
        sendNotification(kHandleConflictingProcessResponse, *request);
    }
}

void handleHardwareSummary(const MessageDataVo& message) {
    const XMLParser output = XMLParser::fromString(message.xmlData);
    if (!output) return log.info("Invalid XML received for Fetching HW Summary Response");

    std::string summary = output.text("/output/result");
    if (summary.empty()) return;
    log.info("Successfully Fetched HW Summary from IL.Setting in Global Data Proxy...");
    globalData().hardwareSummaryXml = std::move(summary);
}

}  // namespace orvane::Pellworth
