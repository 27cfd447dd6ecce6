#include "panel/Languages.h"

#include "catalog/product/ProductSessionData.h"
#include "core/Configuration.h"
#include "installer/VostrelIL.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"getNextBestLanguage"};
constexpr const char* kLastResortLocale = "en_US";

const std::vector<std::string>& supportedLocales() {
    static const std::vector<std::string> kLocales(Configuration::kInstallLanguages.begin(),
                                                   Configuration::kInstallLanguages.end());
    return kLocales;
}

}  // namespace

std::string_view getLanguageCode(std::string_view locale) {
    return locale.substr(0, 2);
}

std::string getNextBestLanguage(const ProductDefinition& definition, const std::string& preferredLocale,
                                const std::vector<std::string>& candidates, bool exactOnly) {
    const auto offers = [&](std::string_view locale) {
        return definition.getLocalizedProductForLocale(locale, exactOnly) != nullptr;
    };
    const std::string& name = definition.displayName;
    if (offers(preferredLocale)) return preferredLocale;
    if (preferredLocale == Configuration::kLanguageWithoutFallback) {
        log.debug("Preference is set to fr_FR. So, no fallback will happen for product - %s", name);
        return {};
    }

    for (const std::string& candidate : candidates.empty() ? supportedLocales() : candidates) {
        if (getLanguageCode(candidate) != getLanguageCode(preferredLocale)) continue;
        log.debug("Going to try the next best locale - %s for product - %s", candidate, name);
        if (offers(candidate)) {
            log.debug("The locale %s is available for product - %s. So, going to install in this locale", candidate,
                      name);
            return candidate;
        }
    }

    log.warn("No best language available for this product. so, installing it in en_US");
    if (offers(kLastResortLocale)) return kLastResortLocale;
    log.warn("no best language. Even en_US is unavailable for this product - %s", name);
    return {};
}

std::string getNextBestLanguage(const ProductSessionData& product, const std::string& preferredLocale,
                                const std::vector<std::string>& candidates, bool exactOnly) {
    return getNextBestLanguage(*product.definition, preferredLocale, candidates, exactOnly);
}

std::string getNextBestLanguageFromSet(const std::string& preferredLocale, const std::set<std::string>& candidates,
                                       const ProductSessionData& product) {
    return getNextBestLanguage(product, preferredLocale, {candidates.begin(), candidates.end()}, /*exactOnly=*/true);
}

std::vector<std::string> sortLanguageListAccordingToOs() {
    const auto reply = XMLParser::fromString(VostrelIL::getInstance().sendMessageSync(
        "sortLanguageListAccordingToOs", WqdArgs().addList("languages", "language", supportedLocales())));
    if (reply.text("//output/result") != "success") return {};
    return reply.stringValueListForXQuery("//output/languages/language");
}

}  // namespace orvane::Pellworth
