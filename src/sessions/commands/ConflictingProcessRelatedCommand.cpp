#include "sessions/commands/ConflictingProcessRelatedCommand.h"

#include <map>
#include <stdexcept>

#include "core/GlobalDataProxy.h"
#include "core/vo/RequestContextVo.h"
#include "host/VostrelBLManager.h"
#include "installer/VostrelIL.h"
#include "sessions/Notifications.h"
#include "sessions/conflicts/ConflictingProcessCheck.h"
#include "sessions/conflicts/ConflictingProcessDocuments.h"
#include "sessions/conflicts/ConflictingProcessPopup.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/popups/PopupRequestVo.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using RequestPtr = std::shared_ptr<RequestContextVo>;

constexpr Logger log{"ConflictingProcessRelatedCommand"};

constexpr const char* kCheckFeature = "com.orvane.prevo.zel.v1.apps.serverConflictingProcess";

enum class Handler { Check, Response };

/// The products that have a process running, in order of their names, and one process of each.
struct RunningProducts {
    std::vector<std::string> productNames;
    std::vector<std::string> processNames;
};

bool isCheckNeeded(const RequestContextVo& request) {
    if (globalData().features.isDisabled(kCheckFeature)) {
        log.warn("Conflicting process feature flag is disabled.");
        return false;
    }
    if (request.productList.empty()) log.warn("No Apps Specified to get conflicting process, skipping process");
    return !request.productList.empty();
}

bool openCheckSession(const RequestPtr& request) {
    SessionRequest nativeSession{.kind = SessionRequest::Kind::ConflictingProcess};
    VostrelIL::getInstance().createSession(nativeSession);
    request->asyncSessionKey = nativeSession.sessionKey;
    conflictingProcessSessions().addRequest(nativeSession.sessionKey, request);
    return !nativeSession.sessionKey.empty();
}

void checkConflictingProcesses(const RequestPtr& request) {
    if (!isCheckNeeded(*request)) {
        request->continueNotification.send();
    } else if (request->asyncSessionKey.empty() && !openCheckSession(request)) {
        request->cancelNotification.send();
    } else {
        VostrelIL::getInstance().performSessionJob(getCheckConflictingDataArgs(*request));
    }
}

void reportEndedProcesses(const XMLParser& reply) {
    const std::string quit = reply.text("//output/autoKillAnalytics/quitSignalList");
    const std::string terminated = reply.text("//output/autoKillAnalytics/terminateSignalList");
    if (quit.empty() && terminated.empty()) return;
    sendAnalytics({.eventCode = "ZELM_TARNWICK_QUIT_CONFLICTINGPROCESS",
                   .params = {{"ZELM_TARNWICK_CONFLICTINGPROCESS_QUIT_SIGNAL_SENT_LIST_PVALUE", quit},
                              {"ZELM_TARNWICK_CONFLICTINGPROCESS_TERMINATE_SIGNAL_SENT_LIST_PVALUE", terminated}}});
}

RunningProducts readRunningProducts(const XMLParser& reply) {
    std::map<std::string, std::string> processByProduct;
    for (const XMLNodePtr& process : reply.getNodeListForXQuery("//output/conflictingProcesses/process")) {
        processByProduct[process.childText("prodName")] = process.childText("processName");
    }
    RunningProducts running;
    for (const auto& [product, process] : processByProduct) {
        running.productNames.push_back(product);
        running.processNames.push_back(process);
    }
    return running;
}

/// The event goes out with the user's answer; it says "Retry" unless the requester knows better.
void describeDialog(AnalyticsEventVo& event, const RunningProducts& running, const std::string& layerReport) {
    event.eventCode = "ZELM_TARNWICK_DOWNLOAD_CONFLICTINGPROCESS_DIALOG";
    event.conflictingProcesses = StringUtils::join(running.processNames, ",");
    event.errorInfo = event.conflictingProcesses;
    event.errorType = errCategoryName(ErrCategory::Recoverable);
    event.params["ZELM_TARNWICK_DOWNLOAD_CONFLICTINGPROCESS_DIALOG_LIST_PVALUE"] = layerReport;
    event.params["ZELM_TARNWICK_DOWNLOAD_CONFLICTINGPROCESS_DIALOG_PROCESSNAME_PVALUE"] =
        StringUtils::join(running.productNames, ",");
    event.params[kConflictDialogActionParameter] = "Retry";
}

void showConflictingProcessDialog(const RequestPtr& request, const RunningProducts& running) {
    const auto popup = makeConflictingProcessPopup(
        {.title = request->titleText.empty() ? conflictingProcessesText() : request->titleText,
         .names = running.productNames,
         .omitGenericBodyText = request->omitGenericBodyText,
         .onContinue = {kCheckForConflictingProcess, request},
         .onCancel = request->cancelNotification});
    popup->linkText = moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/LearnMore");
    popup->linkNotification = request->linkNotification;
    if (request->requestSource == RequestSource::kHomePanel || moduleManager().homePanelConnected) {
        popup->origin = request->requestSource;
        popup->qorCode = request->productCode;
        popup->version = request->productVersion;
    }
    sendNotification(kShowPopupDialog, *popup);
}

void decide(const RequestPtr& request, const XMLParser& reply) {
    const RunningProducts running = readRunningProducts(reply);
    if (running.productNames.empty()) {
        request->continueNotification.send();
    } else if (request->unattended) {
        request->cancelNotification.send();
    } else {
        if (const auto& event = request->pendingAnalyticsEvent) {
            describeDialog(*event, running, reply.text("//output/conflictingProcessAnalytics"));
        }
        showConflictingProcessDialog(request, running);
    }
}

void handleConflictingProcessResponse(const RequestPtr& request) {
    const XMLParser reply = XMLParser::fromString(request->replyText);
    conflictingProcessSessions().endCheck(*request);

    // The layer skips the service when it is asked a second time, so the user has answered a dialog with "Continue".
    if (reply.text("//output/serverCallSkipped") == "true" && request->pendingAnalyticsEvent) {
        sendAnalytics(*request->pendingAnalyticsEvent);
    }
    reportEndedProcesses(reply);

    if (reply.text("//output/status") == "fail") {
        request->cancelNotification.send();
        return;
    }
    request->cachedServerResponse = reply.text("//output/cachedServerResponse");
    if (!request->cachedServerResponse.empty())
        parseConflictingProcessResponse(*request, request->cachedServerResponse);
    decide(request, reply);
}

}  // namespace

ConflictingProcessRelatedCommand::ConflictingProcessRelatedCommand()
    : BaseCommand(
          {{kCheckForConflictingProcess, Handler::Check}, {kHandleConflictingProcessResponse, Handler::Response}}) {}

void ConflictingProcessRelatedCommand::execute(const Notification& notification) {
    auto& body = notification.body<RequestContextVo>();
    const RequestPtr request = body.continueNotification.shareSubjectWith(body);
    if (!request) throw std::logic_error("the request belongs to nobody");

    switch (getNotificationId<Handler>(notification)) {
        case Handler::Check: return checkConflictingProcesses(request);
        case Handler::Response: return handleConflictingProcessResponse(request);
    }
}

}  // namespace orvane::Pellworth
