#include "core/GlobalSessionProxy.h"

#include <utility>

#include "catalog/container/ProductsContainer.h"
#include "catalog/container/ServicesContainer.h"
#include "catalog/definition/ChannelInfo.h"
#include "catalog/tracker/UpdatesInfoContainer.h"
#include "core/GlobalDataProxy.h"
#include "core/Notifications.h"
#include "framework/FacadeWrapper.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "panel/Text.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

GlobalSessionProxy::GlobalSessionProxy()
    : products(std::make_unique<ProductsContainer>()),
      services(std::make_unique<ServicesContainer>()),
      updatesInfo(std::make_unique<UpdatesInfoContainer>()) {}

GlobalSessionProxy::~GlobalSessionProxy() = default;

bool GlobalSessionProxy::isListShown() const {
    if (isRefreshingUpdates()) return true;
    switch (globalState) {
        case GlobalState::ADD_CHANNELS_IN_UPDATER_PREFS:
        case GlobalState::PROCESS_AUTO_INSTALL_AND_UPDATES:
        case GlobalState::PROCESS_DOWNLOAD_REQUESTS_STATE:
        case GlobalState::DOWNLOADING_STATE: return true;
        default: return false;
    }
}

void GlobalSessionProxy::resetWorkflowState() {
    globalState = GlobalState::INITIALIZE_BUSINESS_STATE;
    continueWorkflow = true;
    workflowManagerEnabled = true;
    workflowRequest = {};
}

void GlobalSessionProxy::startUpdatesRefresh(WorkflowRequestVo request) {
    request.requestKind = RequestKind::UpdatesRefresh;
    globalState = GlobalState::INITIALIZE_BUSINESS_STATE;
    workflowManagerEnabled = true;
    sendNotification(kExecuteWorkflow, request);
}

void GlobalSessionProxy::closeUpdaterCore() {
    VostrelIL::getInstance().sendMessageAsync("closeUpdaterCore");
    sessionData.closePendingNativeSession();
    moduleManager().container.enableQuit();
    moduleManager().container.enableSignOut();
    // An error has switched the state actions off for what is left of this load; the next load switches them on.

    if (isRefreshingUpdates()) {
        globalState = GlobalState::DOWNLOADING_STATE;
        continueWorkflow = true;
        // Emptied first, because the requester may answer with the next request.
        std::exchange(workflowRequest, {}).tag.send();
    } else if (isLoaded() || globalState == GlobalState::PROCESS_DOWNLOAD_REQUESTS_STATE) {
        globalData().resetRefreshSchedule();
    }
}

void GlobalSessionProxy::resetCatalogue() {
    prodPreferences.reset();
    globalPreferences = {};
    updatesSuppressed = false;

    products->clear();
    services->clear();
    sessionData.reset();
    updatesInfo->clear();

    updaterChannels.clear();
    reportedUpdateIds.clear();
    channels.clear();
    currentChannelName_.clear();
    piiPendingAnswers.clear();
    loginRefreshAnnounced = false;
}

void GlobalSessionProxy::setChannelFromUrl(const std::string& url) {
    const auto parts = splitString(url, "?");
    if (parts.size() < 2) return;
    for (const std::string& parameter : splitString(parts[1], "&")) {
        const auto nameAndValue = splitString(parameter, "=");
        if (nameAndValue.size() > 1 && nameAndValue[0] == "channel") {
            currentChannelName_ = splitString(nameAndValue[1], ",").front();
            return;
        }
    }
}

ChannelPtr GlobalSessionProxy::getCurrentChannel() const {
    if (channels.empty()) return nullptr;
    const auto current = channels.find(currentChannelName_);
    return (current == channels.end() ? channels.begin() : current)->second;
}

std::string GlobalSessionProxy::getCurrentChannelString() const {
    const ChannelPtr channel = getCurrentChannel();
    return channel ? channel->latestVersionGroup : std::string();
}

FullAppUpdateDialogData GlobalSessionProxy::getCurrentChannelFullAppUpdateDialogData() const {
    const ChannelPtr channel = getCurrentChannel();
    return channel ? channel->fullAppUpdateDialog : FullAppUpdateDialogData();
}

void GlobalSessionProxy::answerPendingPopup(const std::string& answerName) {
    const auto waiting = piiPendingAnswers.extract(answerName);
    if (waiting && !waiting.mapped().empty() && answerName != "piiContinueClicked") {
        sendNotification(kShowPIICommandResponse);
    }
}

void GlobalSessionProxy::sendLoadingErrorAnalytics(const BaseErrorVo& error) const {
    AnalyticsEventVo event{.eventCode = "ZELM_TARNWICK_LOADING_ERROR",
                           .params = {{"Error_Code", error.errCode}, {"Error_Type", error.errType}}};
    if (!catalogueUrl.empty()) event.params["Error_Subcode_Download_Detail"] = catalogueUrl;
    sendAnalytics(std::move(event));
}

void GlobalSessionProxy::sendUpdaterCoreInitErrorAnalytics(const std::string& errorCode) {
    sendAnalytics({.eventCode = "ZELM_UPDATER_CORE_INIT_ERROR", .params = {{"Error_Code", errorCode}}});
}

GlobalSessionProxy& globalSession() {
    return FacadeWrapper::getInstance().proxy<GlobalSessionProxy>();
}

}  // namespace orvane::Pellworth
