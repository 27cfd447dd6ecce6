#include "install/commands/qd/QDMachine.h"

#include "core/Notifications.h"
#include "home/HomePanelStatus.h"
#include "host/VostrelBLManager.h"
#include "panel/StatusMessages.h"
#include "ui/analytics/AnalyticsEventVo.h"

namespace orvane::Pellworth::qd {
namespace {

constexpr WorkflowWords kInstallWords{"Install", "Install-Start", "Install-Error",
                                      "$$$/ZELM/Tarnwick/ConflictInstalling"};
constexpr WorkflowWords kUpdateWords{"Update", "Update-Start", "Update-Error", "$$$/ZELM/Tarnwick/ConflictUpdating"};
constexpr WorkflowWords kUninstallWords{"Uninstall", "Uninstall-Start", "Uninstall-Error",
                                        "$$$/ZELM/Tarnwick/ConflictUninstalling"};

constexpr int kAlmostDonePercent = 99;

}  // namespace

const WorkflowWords& wordsOf(QDWorkflowType workflow) {
    if (workflow == QD_INSTALL_WORKFLOW) return kInstallWords;
    return workflow == QD_UPDATE_WORKFLOW ? kUpdateWords : kUninstallWords;
}

bool isInstall(const SingleProductSession& session) {
    return session.workflowType == QD_INSTALL_WORKFLOW;
}

bool isUpdate(const SingleProductSession& session) {
    return session.workflowType == QD_UPDATE_WORKFLOW;
}

bool isUninstall(const SingleProductSession& session) {
    return session.workflowType == QD_UNINSTALL_WORKFLOW;
}

bool isOlderVersionRemoval(const SingleProductSession& session) {
    return isUninstall(session) && session.appUpdate;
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

void enterHeaderBarQueue(const SingleProductSession& session) {
    if (!std::exchange(session.productData->queuedForHeaderBar, true)) {
        sendNotification(kAddJobInSessionQueue, session.headerBarJob());
    }
}

void showOperationDone(const SingleProductSession& session) {
    ProductSessionData& product = *session.productData;
    if (isUninstall(session)) {
        if (!session.appUpdate) product.setUninstallProgressPercent(100);
    } else if (session.hasUpdatesAfterInstall()) {
        product.setProgressPercent(kPercentBeforeRemoval, /*cancelEnabled=*/false, /*updateHeader=*/true);
        product.updateHeaderBar(HeaderBarActivity::InstallingOrUpdating, kPercentBeforeRemoval);
    } else {
        product.setProgressPercent(kAlmostDonePercent, /*cancelEnabled=*/false, /*updateHeader=*/true);
    }
}

void reportEvent(SingleProductSession& session, std::string eventCode, std::map<std::string, std::string> params) {
    sendAnalytics({.eventCode = std::move(eventCode), .productSession = session.shared(), .params = std::move(params)});
}

void announceStart(const SingleProductSession& session) {
    sendProductDeploymentEvent(*session.productData, {.eventType = wordsOf(session.workflowType).startEvent});
}

void reportToHomePanel(const ProductSessionData& product, std::string_view status, bool interested) {
    if (product.source != RequestSource::kHomePanel && !(interested && moduleManager().homePanelConnected)) return;
    sendStatusToQMHome(&product, status, product.getCurrentAction(), product.definition->code,
                       product.definition->version);
}

}  // namespace orvane::Pellworth::qd
