/*
 * Keeps the state of one run and the rules for changing it. Construction sets the first states and
 * settles the two update options; a reset later takes the run back to its first step but keeps
 * those options and the place in the queue. The setters log before they assign, because the
 * message needs the old state. The flag inSessionQueue pairs the adding and the removal of the
 * queue job.
 */
#include "sessions/SingleProductSession.h"

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "installer/VostrelIL.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"SingleProductSession"};

}  // namespace

using enum ProductSessionState;
using enum ProductSessionWorkflow;

SingleProductSession::SingleProductSession(ProductPtr product, QDWorkflowType type)
    : Session(std::move(product), SessionRequest::Kind::Install), workflowType(type) {
    setState(MANIFEST_HANDLING_WORKFLOW, INIT_DOWNLOAD_STATE, RunStatus::Running);
    setUninstallState(UninstallState::PRE_UNINSTALL_STATE);
    chooseOptions();
}

void SingleProductSession::chooseOptions() {
    const ProdPreferences& preferences = globalSession().prodPreferences;
    const std::string& code = productData->definition->code;
    // Without an application update the import starts unchecked, while the removal of old versions
    // keeps its default, checked. Saved choices set only the check marks, so both options stay
    // shown and editable.
    if (!hasUpdatesAfterInstall()) {
        importPreferencesOption.checked = false;
    } else if (productData->isUpdateOperation && preferences.hasAppPreference(code)) {
        const AppAutoUpdatePreference choices = preferences.getAppPreference(code);
        importPreferencesOption.checked = choices.migrateAppPrefs;
        removeOldVersionsOption.checked = choices.removeOlderVersions;
    } else {
        applyDialogDefaults();
    }
    // This comes last so that the choices made for the operation win over saved preferences and
    // dialog defaults.
    if (productData->updatePending || productData->installedAsReference) applyOperationOptions();
}

void SingleProductSession::applyDialogDefaults() {
    for (const UpdateDialogOption& option : productData->definition->currentVersionUpdateDialog.options) {
        const SessionOption defaults{option.defaultValue, option.show, option.isEditable};
        if (option.name == UpdateDialogOption::kImportPreferences) importPreferencesOption = defaults;
        if (option.name == UpdateDialogOption::kRemoveOld) removeOldVersionsOption = defaults;
    }
}

void SingleProductSession::applyOperationOptions() {
    for (const auto& [kind, checked] : productData->operationOptions) {
        SessionOption& option =
            kind == OperationOption::ImportPreferences ? importPreferencesOption : removeOldVersionsOption;
        // A hidden or read-only option keeps its value. With a dialog default of checked, shown
        // and not editable, an operation's choice of false is ignored.
        if (option.shown && option.editable) option.checked = checked;
    }
}

void SingleProductSession::setState(ProductSessionState newState) {
    // An uninstallation logs its steps through setUninstallState instead.
    if (!isUninstallWorkflow()) logTransition(logName(subWorkflow_), logName(state_), logName(newState));
    state_ = newState;
}

void SingleProductSession::setState(ProductSessionState newState, RunStatus status) {
    setState(newState);
    runStatus = status;
}

void SingleProductSession::setState(ProductSessionWorkflow workflow, ProductSessionState newState, RunStatus status) {
    // The old workflow is still set during this call, so the transition is logged under it. A
    // switch to the uninstall workflow is therefore logged, and a switch away from it is not.
    setState(newState, status);
    subWorkflow_ = workflow;
}

void SingleProductSession::setQDState(QDSessionState newState) {
    logTransition(logName(workflowType), logName(qdState_), logName(newState));
    qdState_ = newState;
}

void SingleProductSession::setUninstallState(UninstallState newState) {
    logTransition(logName(subWorkflow_), logName(uninstallState_), logName(newState));
    uninstallState_ = newState;
}

void SingleProductSession::logTransition(std::string_view workflow, std::string_view from, std::string_view to) const {
    log.info("%s: %s: state transition from %s to %s", productData->definition->displayName, workflow, from, to);
}

void SingleProductSession::resetSession() {
    // An update skips the SHOW_PII_STATE step and begins with the elevation.
    const ProductSessionState first = productData->isUpdateOperation ? ACQUIRE_ADMIN_ELEVATION_STATE : SHOW_PII_STATE;
    setState(MANIFEST_HANDLING_WORKFLOW, first, RunStatus::Running);
    qdState_ = QDSessionState::QD_DEFAULT_STATE;
    continuationMode = ContinuationMode::Normal;

    manifestFile = {};
    assets.clear();
    // The index stands before the first asset, so that moving on reaches asset 0.
    currentAssetIndex = -1;
    progress = {};
    currentDownloadAddress.clear();
    downloadPercent = 0;
    networkRetryCount = 0;

    launch = {};
    lastResult = {};
    installPercent = 0;
    restoreInstallDirPending = false;
    uninstallData = {};
    operationCompleted = false;
    skipsLongSteps = false;
    setupErrorPending = false;
}

void SingleProductSession::resetSessionForRetry() {
    resetSession();
    // Before the interface layer's session is created the key is empty, and there is nothing to
    // reset there.
    if (!nativeSession.sessionKey.empty()) resetNativeSession();
}

void SingleProductSession::resetNativeSession() const {
    VostrelIL::getInstance().performSessionJobSync(WqdArgs::job(nativeSession.sessionKey, "resetNativeSession"));
}

InstallerType SingleProductSession::getInstallerType() const {
    const LocalizedProduct* languageSet = productData->localizedProduct;
    return languageSet != nullptr ? languageSet->installerType : InstallerType::None;
}

bool SingleProductSession::hasUpdatesAfterInstall() const {
    return productData->isAppUpdateOutsideCurrentGroup() || productData->isAppUpdateInCurrentGroup();
}

void SingleProductSession::restoreViewMode() const {
    if (!setupErrorPending) productData->showCancellingProgress();
}

SessionQueueJob SingleProductSession::downloadQueueJob() {
    // The job is not stored but built on each call, so it carries whatever queueSignal holds at
    // that moment.
    return {QueueType::Operation, {queueSignal, *this}};
}

void SingleProductSession::addJobToSessionQueue() {
    // The exchange marks the place as taken before the notification goes out, so a nested or
    // repeated call sends nothing.
    if (!std::exchange(inSessionQueue, true)) sendNotification(kAddJobInSessionQueue, downloadQueueJob());
}

void SingleProductSession::removeJobFromSessionQueue() {
    if (std::exchange(inSessionQueue, false)) sendNotification(kRemoveJobFromSessionQueue, downloadQueueJob());
}

void SingleProductSession::releaseQueueJob() {
    // Unlike removeJobFromSessionQueue, this sends the removal whatever the flag said.
    inSessionQueue = false;
    sendNotification(kRemoveJobFromSessionQueue, downloadQueueJob());
}

}  // namespace orvane::Pellworth
