/*
 * Stops an install when an older version that is to stay on the machine has a build below what the
 * new version accepts. blockInstallationIfRequired compares the installed products with the new
 * definition and, at the first conflict, sends the request that showBlockInstallDialog turns into
 * a pop-up. The same request travels on with both buttons, so each handler must lock its weak run
 * again and does nothing if the run is gone. OK cancels the run, and Back returns it to the app
 * update step.
 */
#include "install/prompts/BlockInstallDialog.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "install/Notifications.h"
#include "install/prompts/Prompts.h"
#include "panel/Text.h"
#include "panel/Versions.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/SystemUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUtilitiesCommand"};

// Compares builds only within one product code, and reads the build from the first installed
// package. Without a package there is nothing to compare, and the product does not block.
bool isTooOldFor(const ProductSessionData& installed, const ProductDefinition& newVersion) {
    if (installed.definition->code != newVersion.code || installed.installedPackageCodes.empty()) return false;
    const std::string build = SystemUtils::getMsiProductVersion(installed.installedPackageCodes.front());
    log.trace("blockInstallationIfRequired: Version installed on machine is %s", build);

    // The table maps an installed version to the lowest build that may stay. With an entry from
    // "18.0" to "18.0.2", build 18.0.1 blocks and 18.0.2 does not. A version without an entry does
    // not block either.
    const auto lowest = newVersion.baseCompatibleVersions.find(installed.definition->version);
    if (lowest == newVersion.baseCompatibleVersions.end() || compareVersions(build, lowest->second) >= 0) return false;
    log.warn("blockInstallationIfRequired: Incompatible old version %s found.So Blocking the installation", build);
    return true;
}

void sendBlockDialogAnalytics(const BlockInstallRequest& request, const char* action) {
    sendAnalytics({.eventCode = "ZELM_TARNWICK_KALVEXUPDATE_Dialog",
                   .eventSubCode = "Incompatible",
                   .productSession = request.run,
                   .params = {{"ZELM_TARNWICK_KALVEXUPDATE_Dialog_ACTION_PVALUE", action}}});
}

}  // namespace

bool blockInstallationIfRequired(const BlockInstallRequest& request) {
    log.trace("Inside blockInstallationIfRequired");
    // Old versions that are to be removed cannot conflict, so their builds are not even read.
    if (request.removeOldVersions) return false;
    for (const ProductPtr& installed : catalogProducts().getInstalledProducts()) {
        if (!isTooOldFor(*installed, *request.product->definition)) continue;
        // One conflict is enough: returning here keeps a second old version from raising a second
        // dialog for the same run.
        sendNotification(kShowBlockInstallDialog, request);
        return true;
    }
    return false;
}

void showBlockInstallDialog(BlockInstallRequest& request) {
    const auto session = request.run.lock();
    if (!session) return;
    const ProductSessionData& product = *request.product;

    std::string body =
        StringUtils::replaceAll(localized("CompatibilityBlockMessage"), "{0}", product.definition->displayName);
    replaceFirst(body, "{1}", product.definition->family);
    const auto popup = makePrompt(product, PopupType::FullAppUpdateConfirmationWithAdvancedOptions,
                                  localized("CannotInstall", product), std::move(body));
    popup->session = session;
    popup->primaryButton = makeButton("OKButton", PopupButtonKind::Ok,
                                      DeferredNotification::withValue(kBlockDialogOkClicked, request, session));
    popup->secondaryButton = makeButton("BackButton", PopupButtonKind::Back,
                                        DeferredNotification::withValue(kBlockDialogBackClicked, request, session));
    popup->hyperlinks = {newVersionsLink()};
    sendNotification(kShowPopupDialog, *popup);
}

void blockDialogOkClicked(BlockInstallRequest& request) {
    const auto session = request.run.lock();
    if (!session) return;
    sendBlockDialogAnalytics(request, "OK");
    // Set before cancelRun, so that the flag is already in place when the run is cancelled.
    session->refreshListAfterCancel = false;
    cancelRun(*session);
}

void blockDialogBackClicked(BlockInstallRequest& request) {
    const auto session = request.run.lock();
    if (!session) return;
    sendBlockDialogAnalytics(request, "Back");
    // This is the step that follows the PII notice, so going back does not show that notice again.
    continueRun(*session, kAppUpdateStep);
}

}  // namespace orvane::Pellworth
