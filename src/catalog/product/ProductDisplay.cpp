// How a product is shown: its place in the list, the progress of its operation, and the header bar.

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProdErrorMode.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "panel/FeatureShortcuts.h"
#include "panel/StatusMessages.h"
#include "panel/Text.h"
#include "sessions/SingleProductSession.h"
#include "ui/InstallationCompleteRequest.h"
#include "ui/Notifications.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

/// Shows no percentage, and lets any that is reported next be shown.
constexpr int kNoPercent = -10;

std::string_view statusLineKey(HeaderBarActivity activity, bool updating) {
    switch (activity) {
        case HeaderBarActivity::Extracting: return "$$$/ZELM/Tarnwick/StatusBarExtracting=Extracting {0}... ";
        case HeaderBarActivity::Uninstalling: return "$$$/ZELM/Tarnwick/StatusBarUninstalling=Uninstalling {0}... ";
        case HeaderBarActivity::Removing: return "$$$/ZELM/Tarnwick/StatusBarRemoving";
        case HeaderBarActivity::InstallingOrUpdating: break;
    }
    return updating ? "$$$/ZELM/Tarnwick/StatusBarUpdating=Updating {0} "
                    : "$$$/ZELM/Tarnwick/StatusBarInstalling=Installing {0} ";
}

bool isFollowedByHeaderBar(const ProductSessionData& product) {
    return !globalData().shuttingDown && product.key == globalSession().sessionData.headerBarProductKey &&
           !product.isHiddenProduct();
}

void sendHeaderBar(const std::string& statusLine, const std::string& percentage) {
    const XMLNodePtr data = XMLParser::withRoot("data").getRootNode();
    data.add("headerText", statusLine).add("headerPercentage", percentage).add("animateIcon", !statusLine.empty());
    moduleManager().sendToUI("UpdateHeaderBar", data);
}

void sendProgressEvent(const ProductSessionData& product, const char* eventType, int percent) {
    sendProductDeploymentEvent(product, {.eventType = eventType, .progress = std::to_string(percent)});
}

}  // namespace

bool ProductSessionData::isHiddenProduct() const {
    return definition->customEntryIs("isVisibleProduct", "false");
}

bool ProductSessionData::shouldShowInNewApps() const {
    return definition->showInNewApps || getUIVersion() != "1";
}

bool ProductSessionData::isShownAsNewApp() const {
    return definition->inCurrentVersionGroup && shouldShowInNewApps();
}

bool ProductSessionData::isHighestVersionNotNewApp() const {
    return !shouldShowInNewApps() && catalogProducts().isHighestVersion(*this);
}

void ProductSessionData::expandProductSection() const {
    const XMLNodePtr section = XMLParser::withRoot("section").getRootNode();
    section.add("sectionName", isShownAsNewApp() ? kCurrentVersionSection : kPreviousVersionSection)
        .add("isCollapsed", false);
    moduleManager().sendPropertyChange("sectionCollapseStateChange", section);
}

void ProductSessionData::registerUnseenUpdate() const {
    if (hasViewMode(ViewModeId::Update)) globalSession().prodPreferences.productUpdateStates.try_emplace(key);
}

ProdProgressMode& ProductSessionData::progressMode() {
    return static_cast<ProdProgressMode&>(createProductMode(ViewModeId::Progress));
}

void ProductSessionData::showProgressState(ProgressState state, bool cancelEnabled, bool uninstall) {
    ProdProgressMode& mode = progressMode();
    mode.percent = kNoPercent;
    mode.progressState = state;
    mode.cancelEnabled = cancelEnabled;
    if (uninstall) mode.activity = BaseProdViewMode::Activity::Uninstall;
    sendProductUpdate();
}

void ProductSessionData::showWaitingProgress(bool uninstall) {
    showProgressState(ProgressState::Waiting, /*cancelEnabled=*/true, uninstall);
}

void ProductSessionData::showWaitingProgressNoCancel(bool uninstall) {
    showProgressState(ProgressState::Waiting, /*cancelEnabled=*/false, uninstall);
}

void ProductSessionData::showExtractingProgress() {
    showProgressState(ProgressState::Extracting, /*cancelEnabled=*/false);
    updateHeaderBar(HeaderBarActivity::Extracting, 0);
}

void ProductSessionData::showCancellingProgress() {
    if (globalData().shuttingDown) return;
    showProgressState(ProgressState::Cancelling, /*cancelEnabled=*/false);
    clearHeaderBar();
}

void ProductSessionData::showFinishingProgress() {
    if (globalData().shuttingDown) return;
    showProgressState(ProgressState::Finishing, /*cancelEnabled=*/false);
    clearHeaderBar();
}

void ProductSessionData::setProgressPercent(int percent, bool cancelEnabled, bool updateHeader) {
    ProdProgressMode& mode = progressMode();
    if (percent <= mode.percent) return;
    mode.percent = percent;
    mode.progressState = ProgressState::None;
    mode.cancelEnabled = cancelEnabled;
    sendProductUpdate();
    if (updateHeader) updateHeaderBar(HeaderBarActivity::InstallingOrUpdating, percent);

    const auto session = currentSession.productSession();
    if (!session || !definition->isQDPackage()) return;
    if (session->workflowType == QDWorkflowType::QD_INSTALL_WORKFLOW)
        sendProgressEvent(*this, "Install-Progress", percent);
    if (session->workflowType == QDWorkflowType::QD_UPDATE_WORKFLOW)
        sendProgressEvent(*this, "Update-Progress", percent);
}

void ProductSessionData::setUninstallProgressPercent(int percent) {
    ProdProgressMode& mode = progressMode();
    if (percent == kUnknownPercent) {
        mode.progressState = ProgressState::Uninstalling;
    } else if (percent > mode.percent) {
        mode.percent = percent;
        mode.progressState = ProgressState::None;
    } else {
        return;
    }
    mode.cancelEnabled = false;
    mode.activity = BaseProdViewMode::Activity::Uninstall;
    sendProductUpdate();
    updateHeaderBar(HeaderBarActivity::Uninstalling, percent);
    sendProgressEvent(*this, "Uninstall-Progress", percent);
}

void ProductSessionData::showInstallComplete(bool launchable, bool notify) {
    auto& mode = static_cast<ProdInstallCompleteMode&>(createProductMode(ViewModeId::InstallComplete));
    mode.launchPath = launchable ? launchPath : std::string();
    if (notify) sendProductUpdate();
    clearHeaderBar();
}

void ProductSessionData::showInstallCompleteAndNotify() {
    createProductMode(ViewModeId::InstallComplete);
    sendProductUpdate();
    clearHeaderBar();
}

void ProductSessionData::showError(BaseErrorVo& error) {
    static_cast<ProdErrorMode&>(createProductMode(ViewModeId::Error)).error = error;
    sendProductUpdate(error.showScrim);
    clearHeaderBar();

    error.showScrim = false;
    if (hasViewMode(ViewModeId::Error)) static_cast<ProdErrorMode&>(*viewMode).error.showScrim = false;

    if (isUpdateOperation) {
        sendNotification(kInstallationComplete,
                         InstallationCompleteRequest{.product = shared_from_this(),
                                                     .notificationType = "UPDATE_FAIL_NOTIFICATIONS",
                                                     .errorCode = error.errCode});
        isUpdateOperation = false;
    }
}

void ProductSessionData::updateHeaderBar(HeaderBarActivity activity, int percent) const {
    if (!isFollowedByHeaderBar(*this)) return;

    const bool updating = installState == InstallState::UpdateAvailable || replacesInstalledVersion;
    std::string statusLine = percent >= 0 ? moduleManager().getLocalizedString(statusLineKey(activity, updating)) : "";
    std::string percentage;
    if (!statusLine.empty()) {
        replaceFirst(statusLine, "{0}", definition->displayName);
        percentage = percentPattern();
        replaceFirst(percentage, "{0}", std::to_string(percent));
    }
    sendHeaderBar(statusLine, activity == HeaderBarActivity::Extracting ? " " : percentage);
}

void ProductSessionData::clearHeaderBar() const {
    if (isFollowedByHeaderBar(*this)) sendHeaderBar({}, {});
}

}  // namespace orvane::Pellworth
