/*
 * Shows a privacy notice before an install goes on, and remembers that the user has accepted it.
 * showPII passes the run straight to the app update step if the product needs no notice or it was
 * shown before; otherwise the run waits for piiResponse. Continue stores the acceptance and moves
 * to that same step, while Back cancels the run. The link in the notice gets a suffix that
 * getRegionUrlSuffix derives from the user's locale.
 */
#include "install/prompts/PIINotice.h"

#include <algorithm>
#include <array>

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "install/Notifications.h"
#include "install/prompts/PIINoticeFile.h"
#include "install/prompts/Prompts.h"
#include "panel/Q7PrefsClient.h"
#include "panel/StatusMessages.h"
#include "panel/Text.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr const char* kDefaultLearnMoreUrl = "https://www.orvane.example/privacy/personal-information";

// Countries whose own code is the suffix. They are looked up before kRegions, so a country in both
// tables would use this one.
constexpr auto kCountriesWithOwnPage =
    std::to_array<std::string_view>({"de", "kr", "nl", "ru", "tr", "fi", "pl", "cz", "uk", "fr", "it",
                                     "br", "cn", "dk", "es", "jp", "no", "se", "tw", "hu", "ua", "mx"});

struct Region {
    std::string_view country;
    const char* code;
};

// Countries whose suffix differs from their code. Several may share one, as ae and il do.
constexpr std::array kRegions{Region{"ca", "ca_fr"}, Region{"ae", "mena_en"}, Region{"il", "mena_en"},
                              Region{"ma", "mena_fr"}};

std::string learnMoreUrl() {
    const auto& localConfig = globalData().localConfigClient;
    // The default serves both when there is no configuration client and when the client has no
    // value for the key. The suffix is added in either case.
    const std::string page =
        localConfig ? localConfig->getConfigValue("zelm.container", "piiLearnMoreURL", kDefaultLearnMoreUrl)
                    : kDefaultLearnMoreUrl;
    return page + getRegionUrlSuffix(globalSession().getLocale());
}

void reportNotice(SingleProductSession& session, const char* step) {
    sendIngestAnalytics({.eventCode = "INGEST_PII_DIALOG", .eventSubCode = step, .productSession = session.shared()});
}

}  // namespace

void showPII(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    // This keeps the order of prompts the same with or without the notice: both ways lead to the
    // app update step.
    if (!product.definition->shouldShowNotice() || isPIINoticeShown()) return continueRun(session, kAppUpdateStep);

    session.setState(ProductSessionState::SHOWING_PII_STATE);
    // A run from the home panel takes the silent variant of showing the tab.
    if (product.source == RequestSource::kHomePanel) {
        showTabSilently();
    } else {
        showTab();
    }

    const auto popup =
        makePrompt(product, PopupType::PII, localized("PIITitle=2014 Release of Quillmere"), localized("PIIBodyText"));
    popup->session = session.shared();
    popup->primaryButton = makeButton("Continue", PopupButtonKind::Continue, {kPIIScreenContinued, session});
    popup->secondaryButton = makeButton("Back", PopupButtonKind::Back, {kPIIScreenCancel, session});
    if (const std::string page = learnMoreUrl(); !page.empty()) popup->hyperlinks = {makeLink("Learnmore", page)};
    sendNotification(kShowPopupDialog, *popup);
    reportNotice(session, "SHOW_DIALOG");
}

void piiResponse(SingleProductSession& session, bool accepted) {
    // Back returns before the notice is stored as shown, so a later install can show it again.
    if (!accepted) {
        reportNotice(session, "BACK_CLICK");
        return cancelRun(session);
    }
    sendAnalytics(
        {.eventCode = "ZELM_UNAVOIDABLENOTICE_ACTION",
         .productSession = session.shared(),
         .params = {{"ZELM_UnavoidableNotice_Action", "Continue"},
                    {"ZELM_UnavoidableNotice_LearnMore_Clicked", session.piiLearnMoreClicked ? "Yes" : "No"}}});
    // Stored before the run goes on, so that the acceptance is kept whatever becomes of the
    // install.
    savePIINoticeShown();
    continueRun(session, kAppUpdateStep);
}

std::string getRegionUrlSuffix(std::string_view locale) {
    // Splits at an underscore if there is one, otherwise at a hyphen, and takes the second piece:
    // "de_DE" gives "de" and then "_de". A locale without a country, such as "fr", is used whole.
    const auto pieces = splitString(StringUtils::toLower(locale), StringUtils::contains(locale, "_") ? "_" : "-");
    const std::string& country = pieces[pieces.size() > 1 ? 1 : 0];
    if (std::ranges::count(kCountriesWithOwnPage, country) > 0) return '_' + country;

    const auto* const region = std::ranges::find(kRegions, country, &Region::country);
    // With "fr_CA", the country "ca" gives "_ca_fr". A country in neither table, such as "us",
    // gives an empty suffix and leaves the address as it is.
    return region == kRegions.end() ? std::string() : std::string("_") + region->code;
}

}  // namespace orvane::Pellworth
