#include "core/commands/startup/RelaunchWorkflowHandler.h"

#include <utility>

#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "sessions/Notifications.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"RelaunchWorkflowHandler"};

void startPanelOnce() {
    if (std::exchange(globalData().relaunchInputHandled, true)) return;
    sendNotification(kInitBusinessLayer);
    globalData().businessLayerInitialised = true;
    sendNotification(kStartTarnwickWorkflow);
}

void queueInputDocument() {
    std::string path = commandLine().getValue("inputXmlPath");
    if (path.empty()) return;
    sendNotification(kParseInputDownloadRequest, path);
    sendNotification(kProcessInputDownloadRequest);
}

void queueDirectRequest() {
    InputDownloadRequest request{
        .qorCode = commandLine().takeValue("qorCode"),
        .productVersion = commandLine().takeValue("productVersion"),
        .source = commandLine().requestSource(),
        .action = commandLine().takeValue("appMode"),
    };
    if (request.qorCode.empty() || request.productVersion.empty() || request.action.empty()) return;
    globalSession().sessionData.inputDownloadRequests.push_back(std::move(request));
    sendNotification(kProcessInputDownloadRequest);
}

}  // namespace

RelaunchWorkflowHandler::RelaunchWorkflowHandler() : BaseCommand(kHandleRelaunchWorkflow) {}

void RelaunchWorkflowHandler::execute(const Notification& notification) {
    if (globalData().shuttingDown) return log.warn("Applet is getting closed. So, ignoring input relaunch request");

    const std::string& arguments = notification.body<MessageDataVo>().xmlData;
    const XMLParser document = XMLParser::fromString(arguments);
    const bool isFirstLaunch = !document || document.getRootNode().childText("relaunch") != "true";
    commandLine().parseArguments(arguments, isFirstLaunch);

    if (isFirstLaunch) startPanelOnce();
    // Garbled arguments leave the previous ones in place, whose requests have been queued already.
    if (!document) return;
    queueInputDocument();
    queueDirectRequest();
}

}  // namespace orvane::Pellworth
