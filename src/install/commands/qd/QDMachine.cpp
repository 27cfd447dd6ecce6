#include "install/commands/qd/QDMachine.h"

#include "panel/StatusMessages.h"
#include "ui/analytics/AnalyticsEventVo.h"

namespace orvane::Pellworth::qd {

bool isInstall(const SingleProductSession& session) {
    return session.workflowType == QD_INSTALL_WORKFLOW;
}

bool isUpdate(const SingleProductSession& session) {
    return session.workflowType == QD_UPDATE_WORKFLOW;
}

bool isUninstall(const SingleProductSession& session) {
    return session.workflowType == QD_UNINSTALL_WORKFLOW;
}

bool isCancelled(const SingleProductSession& session) {
    return session.continuationMode == ContinuationMode::StopRequested;
}

bool isRepairing(const SingleProductSession& session) {
    return session.qdState() >= QD_INITIALIZE_SETUP_FOR_REPAIR &&
           session.qdState() <= QD_TERMINATING_TVB_SESSION_STATE_FOR_REPAIR;
}

QDSetupExecInterface& channelOf(SingleProductSession& session) {
    if (!session.setupChannel) session.setupChannel = std::make_shared<QDSetupExecInterface>();
    return *session.setupChannel;
}

void resumeIn(SingleProductSession& session, QDSessionState state) {
    session.setQDState(state);
    sendNotification(kExecuteQDProductStateMachine, session);
}

void reportEvent(SingleProductSession& session, std::string eventCode, std::map<std::string, std::string> params) {
    sendAnalytics({.eventCode = std::move(eventCode), .productSession = session.shared(), .params = std::move(params)});
}

void announceStart(const SingleProductSession& session) {
    const char* eventType = isInstall(session)  ? "Install-Start"
                            : isUpdate(session) ? "Update-Start"
                                                : "Uninstall-Start";
    sendProductDeploymentEvent(*session.productData, {.eventType = eventType});
}

const char* errorEventType(QDWorkflowType workflow) {
    if (workflow == QD_INSTALL_WORKFLOW) return "Install-Error";
    return workflow == QD_UPDATE_WORKFLOW ? "Update-Error" : "Uninstall-Error";
}

}  // namespace orvane::Pellworth::qd
