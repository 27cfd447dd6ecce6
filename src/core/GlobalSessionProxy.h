#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/GlobalSessionData.h"
#include "core/GlobalState.h"
#include "core/vo/WorkflowRequestVo.h"
#include "framework/Proxy.h"
#include "ui/preferences/GlobalPreferences.h"
#include "ui/preferences/ProdPreferences.h"

namespace orvane::Pellworth {

struct BaseErrorVo;
struct ChannelInfo;
struct FullAppUpdateDialogData;
class ProductsContainer;
class ServicesContainer;
class SingleProductSession;
class UpdatesInfoContainer;

/// The panel's current load: how far it has come, the catalogue that it read, and the user's preferences.
class GlobalSessionProxy : public Proxy {
public:
    static constexpr std::string_view kProxyName = "GlobalSessionProxy";

    GlobalSessionProxy();
    ~GlobalSessionProxy() override;

    const std::string& getLocale() const { return uiLocale; }
    bool isLoaded() const { return globalState == GlobalState::DOWNLOADING_STATE; }
    /// Neither loaded nor stopped by an error.
    bool isLoading() const { return !isLoaded() && continueWorkflow; }
    bool isRefreshingUpdates() const { return workflowRequest.requestKind == RequestKind::UpdatesRefresh; }
    /// The list that the user sees holds: the walk has shown this load's list and has little or nothing left, or
    /// it refreshes the updates, which it does behind the list.
    bool isListShown() const;

    /// Makes the next run of the state machine a full load from its first state.
    void resetWorkflowState();
    /// Runs the state machine from its first state for an updates refresh, whatever kind `request` names.
    void startUpdatesRefresh(WorkflowRequestVo request);
    /// Ends a load, completed or failed: releases the updater, and lets the user quit and sign out again.
    void closeUpdaterCore();
    /// Forgets the catalogue, the preferences and the session data.
    void resetCatalogue();

    /// Takes the first channel that the address asks for as the current one.
    void setChannelFromUrl(const std::string& url);
    const std::string& getCurrentChannelName() const { return currentChannelName_; }
    /// The current channel, or else the first; null when there is none.
    std::shared_ptr<const ChannelInfo> getCurrentChannel() const;
    /// The current channel's latest version group.
    std::string getCurrentChannelString() const;
    FullAppUpdateDialogData getCurrentChannelFullAppUpdateDialogData() const;

    /// Ends the wait of the sessions that are listed under the name in `piiPendingAnswers`.
    void answerPendingPopup(const std::string& answerName);

    void sendLoadingErrorAnalytics(const BaseErrorVo& error) const;
    static void sendUpdaterCoreInitErrorAnalytics(const std::string& errorCode);

    // The walk through the start-up states.

    GlobalState globalState = GlobalState::INITIALIZE_BUSINESS_STATE;
    WorkflowRequestVo workflowRequest;
    /// Cleared by an error, to stop the walk in its state until the retry.
    bool continueWorkflow = true;
    /// Cleared by an error, so that the states which the walk still passes do nothing, until the next load begins.
    bool workflowManagerEnabled = true;
    /// The first failed download is retried at once when the proxy asked for credentials.
    bool proxyAuthRetryAllowed = true;
    bool loginRefreshAnnounced = false;
    /// The address of the load's last download, for the report of its failure.
    std::string catalogueUrl;

    // The catalogue. The containers are never null.

    const std::unique_ptr<ProductsContainer> products;
    const std::unique_ptr<ServicesContainer> services;
    const std::unique_ptr<UpdatesInfoContainer> updatesInfo;
    std::map<std::string, std::shared_ptr<const ChannelInfo>> channels;

    // The updater.

    /// Whether each channel is enabled in the updater's preferences.
    std::map<std::string, bool> updaterChannels;
    bool updatesSuppressed = false;
    /// The updates whose success has been reported.
    std::set<std::string> reportedUpdateIds;

    // The user.

    std::string uiLocale = "en_US";
    GlobalPreferences globalPreferences;
    ProdPreferences prodPreferences;

    GlobalSessionData sessionData;
    /// The sessions that wait for one shared answer, by the answer's name.
    std::map<std::string, std::vector<std::weak_ptr<SingleProductSession>>> piiPendingAnswers;

private:
    std::string currentChannelName_;
};

GlobalSessionProxy& globalSession();

}  // namespace orvane::Pellworth
