/*
 * Builds the pop-ups that inform the user about automatic updates, products that cannot be
 * launched and products that do not fit the machine, and reports the last kind. The first two just
 * send a notification from their button. The third needs more: it registers a carrier session that
 * marks the product busy, and productUnavailablePopupOK must later clear the mark and remove that
 * session. Explaining the misfit also decides which analytics event is sent, so text and event
 * agree on the cause.
 */
#include "install/prompts/InformationPopups.h"

#include <utility>

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "install/Notifications.h"
#include "install/prompts/Prompts.h"
#include "panel/PreferenceStore.h"
#include "panel/Text.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/events/WebLinks.h"
#include "ui/preferences/PreferenceLoading.h"
#include "updates/AutoUpdatePolicy.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUtilitiesCommand"};

// A text key, not an address: localized turns it into the page for the user's language. It serves
// the pop-up's link and is the fallback in handleAppNotApplicableLearnMore.
constexpr const char* kSystemRequirementsLink = "Common/sysReqLink";

/// Why a product does not fit.
struct Explanation {
    std::string text;
    // Stays false for an override message, which is therefore reported as a system misfit and not
    // as one of the operating system.
    bool blamesOperatingSystem = false;
};

Explanation explainIncompatibility(ProductSessionData& product) {
    // A message set in the definition replaces the whole explanation, so no patch is looked up and
    // no placeholder is filled.
    if (!product.definition->hardwareOverrideMessage.empty()) return {product.definition->hardwareOverrideMessage};

    // An applicable product is asked about only when its newest patch does not fit.
    const bool isPatch = product.isApplicable();
    const ProductPtr self = product.shared_from_this();
    // For a patch, the requirements and the failure text must come from the patch itself, not from
    // the installed product it belongs to.
    const ProductPtr refused = isPatch ? catalogProducts().getHighestAvailablePatchVersion(self) : self;
    const ProductDefinition& definition = *refused->definition;

    // Without a hardware failure text, the operating system is taken to be the cause. The detail
    // below depends on this flag: a minOsVersion of "10" gives a dash, the system's name, "10" and
    // the suffix for a minimum, while a failure text is used as it stands.
    Explanation explanation{
        localized(isPatch ? "PatchNotApplicableDialogBody" : "AppNotApplicableDialogBody", *refused),
        definition.hardwareFailureText.empty()};
    const std::string detail = explanation.blamesOperatingSystem ? "- " + localized("WindowsOSName") + ' ' +
                                                                       definition.minOsVersion + localized("MinReqd")
                                                                 : definition.hardwareFailureText;
    replaceFirst(explanation.text, "{1}", "{|}" + detail + "{|}");
    return explanation;
}

AnalyticsEventVo incompatibilityEvent(const ProductSessionData& product, const char* eventCode) {
    return {.eventCode = eventCode,
            .params = {
                {"Incompatible_Dialog_Type", product.isApplicable() ? "UpdateNotApplicable" : "ProductNotApplicable"}}};
}

void reportNotApplicablePopup(const ProductSessionData& product, const Explanation& explanation) {
    AnalyticsEventVo event =
        incompatibilityEvent(product, explanation.blamesOperatingSystem ? "ZELM_APPS_OS_INCOMPATIBLE_DIALOG"
                                                                        : "ZELM_APPS_SYSTEM_INCOMPATIBLE_DIALOG");
    // The parameter is left out when no requirement type is recorded, so the event does not carry
    // an empty list.
    if (const auto& failing = product.definition->failingRequirementTypes; !failing.empty()) {
        event.params["ZELM_APPS_HARDWARES_INCOMPATIBLE"] = StringUtils::join({failing.begin(), failing.end()}, ",");
    }
    sendAnalytics(std::move(event));
}

/// A session that does no work: it only keeps the product busy, and reloads away, until the answer.
std::shared_ptr<SingleProductSession> startCarrierSession(ProductSessionData& product) {
    auto carrier =
        std::make_shared<SingleProductSession>(product.shared_from_this(), QDWorkflowType::QD_INSTALL_WORKFLOW);
    product.currentSession = carrier;
    carrier->resetSessionForRetry();
    product.isBusy = true;
    carrier->nativeSession.sessionKey = StringUtils::createGUIDString();
    productSessions().addSession(carrier->nativeSession.sessionKey, carrier);
    return carrier;
}

}  // namespace

void showAutoUpdateInfoDialog(DeferredNotification onOk) {
    const auto popup =
        makePrompt(PopupType::AutoUpdateInfo, localized("AutoUpdate/DialogTitle"), localized("AutoUpdate/DialogBody"));
    popup->secondaryButton = makeButton("OKButton", PopupButtonKind::None, std::move(onOk));
    popup->hyperlinks = {makeLink("Learnmore", localized("AutoUpdate/KBArticleLink"))};
    sendNotification(kShowPopupDialog, *popup);
}

bool isAutoUpdateInfoDue(const ProductSessionData& product) {
    // Once saveAutoUpdateInfoSeen has set the flag, the dialog is no longer due. An update started
    // from the home panel does not show it, and does not use it up either.
    return isAutoUpdateFeatureEnabled() && product.isAutoUpdateAllowed() &&
           product.source != RequestSource::kHomePanel && !globalSession().prodPreferences.autoUpdateDialogShown;
}

void saveAutoUpdateInfoSeen() {
    // Loading comes first, so that the flag is set on the loaded preferences and saved together
    // with them.
    ensurePreferencesLoaded();
    globalSession().prodPreferences.autoUpdateDialogShown = true;
    savePreference();
}

void showProductUnavailablePopup(ProductSessionData& product) {
    const auto popup =
        makePrompt(product, PopupType::ProductUnavailable, localized("LaunchError/ProductUnavailableErrTitle", product),
                   localized("LaunchError/ProductUnavailableErrMessage", product));
    popup->primaryButton = makeButton("OKButton", PopupButtonKind::Ok, {kProductUnavailableDialogOk, product});
    sendNotification(kShowPopupDialog, *popup);
}

void showAppNotApplicablePopup(ProductSessionData& product) {
    // A busy product already has work or a pop-up under way. A second carrier would replace its
    // currentSession, so the message is dropped.
    if (product.isBusy)
        return log.warn("showAppNotApplicablePopup: Session is already active, ignoring this message...");
    // Tested before the carrier starts, so that the product is not marked busy for a pop-up that
    // will not appear.
    if (productSessions().closing) return log.warn("Workflow is getting closed. So, no need to init the workflow");
    const auto carrier = startCarrierSession(product);

    const Explanation explanation = explainIncompatibility(product);
    const auto popup =
        makePrompt(PopupType::AppNotApplicable, localized("AppNotApplicableDialogTitle"), explanation.text);
    popup->bodyData = product.definition->hardwareOverrideMessage;
    popup->secondaryButton = makeButton("OKButton", PopupButtonKind::Ok, {kAppNotApplicableConfirmation, carrier});
    popup->hyperlinks = {makeLink("AppNotApplicableDialogLearnMore", localized(kSystemRequirementsLink))};
    popup->linkNotification = {kAppNotApplicableLearnMore, product};
    sendNotification(kShowPopupDialog, *popup);
    reportNotApplicablePopup(product, explanation);
}

void productUnavailablePopupOK(SingleProductSession& carrier) {
    // Cleared before the closing test, so that the product does not stay busy when the rest is
    // skipped.
    carrier.productData->isBusy = false;
    if (productSessions().closing) return log.warn("Workflow is getting closed. So, no need to handle anything");

    // The carrier keeps reloads away, so it has to go before the list is asked to refresh.
    productSessions().removeSession(carrier.nativeSession.sessionKey);
    sendNotification(kRefreshProductsArrayList);
    sendNotification(kSessionStop);
}

void handleAppNotApplicableLearnMore(ProductSessionData& product) {
    sendAnalytics(incompatibilityEvent(product, "ZELM_APPS_INCOMPATIBLE_DIALOG_LEARN_MORE"));
    // A product can name its own requirements page; an empty entry means the general one.
    const std::string page = product.definition->getCustomEntryValue("systemRequirementURL");
    openUrlWithSignIn(page.empty() ? localized(kSystemRequirementsLink) : page);
}

void sendIncompatibleAnalytics() {
    const ProductList unsupported = catalogProducts().getUnsupportedOnThisOSProducts();
    if (unsupported.empty()) return;
    sendAnalytics({.eventCode = "ZELM_APPS_SYSTEM_INCOMPATIBLE",
                   .params = {{"ZELM_APPS_INCOMPATIBLE", joinProductKeys(unsupported)}}});
}

}  // namespace orvane::Pellworth
