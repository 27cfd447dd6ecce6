/*
 * Asks the user to confirm an update that replaces an installed product, and stores a later choice
 * about older versions. checkForAppUpdatePrompt takes one of three ways: its own prompt, the
 * current version dialog, or straight on to the previous version step. The answer to its own
 * prompt is reported first, and then continues or cancels the run. handleAppUpdateRemoveOld works
 * on shared state instead: it empties a queue of waiting runs in the global session and sends the
 * live ones on.
 */
#include "install/prompts/AppUpdatePrompt.h"

#include <optional>
#include <utility>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "install/Notifications.h"
#include "install/prompts/CurrentVersionDialog.h"
#include "install/prompts/Prompts.h"
#include "panel/PreferenceStore.h"
#include "panel/StatusMessages.h"
#include "panel/Text.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUtilitiesCommand"};

/// Update-all has asked about the current versions already, and so has the run that a fail-over restarts.
bool needsConfirmation(const ProductSessionData& product) {
    // A pending update is excused only if its product is also in the current version group: with
    // updatePending set and inCurrentVersionGroup false, the user is still asked.
    return product.replacesInstalledVersion && !product.definition->fullAppUpdateDialog.doNotShow &&
           !product.installAnalyticsFlag && !(product.updatePending && product.definition->inCurrentVersionGroup);
}

// Tries the user's locale, then en_US: with texts for de_DE and en_US, a fr_FR user gets the en_US
// one. An entry that is present but empty counts as found.
std::optional<std::string> textForUser(const std::map<std::string, std::string>& textsByLocale) {
    auto text = textsByLocale.find(globalSession().getLocale());
    if (text == textsByLocale.end()) text = textsByLocale.find("en_US");
    if (text == textsByLocale.end()) return std::nullopt;
    return text->second;
}

std::string promptText(const ProductSessionData& product) {
    std::optional<std::string> text = textForUser(product.definition->fullAppUpdateDialog.dialogMessages);
    // The channel is asked only when the definition has neither the user's locale nor en_US, so
    // the product's own en_US text wins over a channel text in the user's language. If both fail,
    // the body is empty.
    if (!text && product.localizedProduct != nullptr && product.localizedProduct->channel) {
        text = textForUser(product.localizedProduct->channel->fullAppUpdateDialog.dialogMessages);
    }
    std::string body = text.value_or("");
    replaceFirst(body, "{0}", product.definition->displayName);
    return body;
}

void showAppUpdatePrompt(SingleProductSession& session) {
    session.setState(ProductSessionState::SHOWING_APP_UPDATE_PROMPT);
    showTab();

    const ProductDefinition& definition = *session.productData->definition;
    const FullAppUpdateDialogData& dialog = definition.fullAppUpdateDialog;
    const auto popup = makePrompt(*session.productData, PopupType::FullAppUpdateConfirmation,
                                  dialog.dialogTitle.empty() ? definition.displayName : dialog.dialogTitle,
                                  promptText(*session.productData));
    popup->session = session.shared();
    popup->primaryButton = makeButton("Update=Update", PopupButtonKind::Update, {kAppUpdateConfirmed, session});
    popup->tertiaryButton = makeButton("Cancel=Cancel", PopupButtonKind::Cancel, {kAppUpdateCancelled, session});
    // The product page stands in for a missing link, not for an empty one: an empty entry leaves
    // the prompt without a link.
    const std::string page = textForUser(dialog.learnMoreLinks).value_or(definition.productInfoPage);
    if (!page.empty()) popup->hyperlinks = {makeLink("LearnMore=Learn More", page)};
    sendNotification(kShowPopupDialog, *popup);
}

void reportAnswer(SingleProductSession& session, const char* answer) {
    // Reads the click and clears it in one step, so that a later prompt in the same session does
    // not report an old click.
    const bool followedLink = std::exchange(session.appUpdateLearnMoreClicked, false);
    sendAnalytics({.eventCode = "ZELM_APPS_UPDATE_INSTALLNEW_UNINSTALLOLD_PREFERNCES",
                   .productSession = session.shared(),
                   .params = {{"ZELM_APPS_UPDATE_INSTALLNEW_UNINSTALLOLD_PREFERNCES_EXTENSION_PVALUE", answer},
                              {"ZELM_APPS_UPDATE_INSTALLNEW_UNINSTALLOLD_PREFERNCES_EXTENSION_LMORE_PVALUE",
                               followedLink ? "Yes" : "No"}}});
}

ProductList installedPreviousVersions(const ProductSessionData& product) {
    ProductList installed;
    for (const ProductId& id : product.previousVersions) {
        const ProductPtr version = catalogProducts().getProductSession(id);
        if (version && version->isInstalledOrUpdatable()) installed.push_back(version);
    }
    return installed;
}

/// `first` is the first of the runs that waited, or null.
void reportChoice(RemoveOldVersions choice, const std::shared_ptr<SingleProductSession>& first) {
    AnalyticsEventVo event{.eventCode = "ZELM_APPS_INSTALL_UPDATE_PREFUPGRET",
                           .prefUpgradeReturnLocation = PrefUpgradeReturnLocation::Panel,
                           .prefUpgradeRetain = choice == RemoveOldVersions::Keep,
                           .productSession = first};
    // The list covers the first waiting run alone, even if several waited. With Keep, or with no
    // live run, the event goes out without it.
    if (first && choice == RemoveOldVersions::Remove) {
        event.params["ZELM_Pref_Upg_LstProds"] = joinProductKeys(installedPreviousVersions(*first->productData));
    }
    sendAnalytics(std::move(event));
}

}  // namespace

void checkForAppUpdatePrompt(SingleProductSession& session) {
    const ProductDefinition& definition = *session.productData->definition;
    if (needsConfirmation(*session.productData)) {
        if (!definition.fullAppUpdateDialog.useCurrentVersionUpdateDialogData) return showAppUpdatePrompt(session);
        // With showDialog off, nothing is asked and the run goes on below.
        if (definition.currentVersionUpdateDialog.showDialog) {
            log.info("checkForAppUpdatePrompt : Showing Current version dialog for App Update");
            return sendCurrentVersionUpdatePopup(session);
        }
    }
    continueRun(session, kPreviousVersionStep);
}

void AppUpdateConfirmed(SingleProductSession& session) {
    reportAnswer(session, "Continue");
    continueRun(session, kPreviousVersionStep);
}

void appUpdateCancelled(SingleProductSession& session) {
    reportAnswer(session, "Cancel");
    cancelRun(session);
}

void handleAppUpdateRemoveOld(RemoveOldVersions choice) {
    saveTarnwickPreference(choice);

    std::shared_ptr<SingleProductSession> first;
    // Taking the queue out of the map means that a second answer does not resume the same runs,
    // and that a run queued while the notifications go out does not disturb this loop. The entries
    // are weak, so runs that have ended are skipped.
    if (const auto waiting = globalSession().piiPendingAnswers.extract("AppUpdatePromptWaitingQueue")) {
        for (const auto& entry : waiting.mapped()) {
            const auto session = entry.lock();
            if (!session) continue;
            if (!first) first = session;
            // The choice has to be in the run's preferences before the notification below sets the
            // workflow going.
            if (const auto& preferences = session->productData->preferences) preferences->removeOldVersions = choice;
            sendNotification(kExecuteProductDownloadWorkflow, *session);
        }
    }
    reportChoice(choice, first);
}

}  // namespace orvane::Pellworth
