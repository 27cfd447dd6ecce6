#include "util/SystemUtils.h"

#include "util/StringUtils.h"

namespace orvane::Pellworth::SystemUtils {
namespace {

using platform::machine;

struct LocaleRule {
    std::string_view language;
    /// Empty for any region.
    std::string_view region;
    std::string_view locale;
};

/// The first rule that fits holds.
constexpr LocaleRule kLocaleRules[]{
    {"ar", "DZ", "fr_MA"}, {"ar", "MA", "fr_MA"}, {"ar", "TN", "fr_MA"}, {"ar", "", "en_AE"},   {"bg", "", "bg_BG"},
    {"zh", "CN", "zh_CN"}, {"zh", "SG", "zh_CN"}, {"zh", "", "zh_TW"},   {"cs", "", "cs_CZ"},   {"da", "", "da_DK"},
    {"de", "", "de_DE"},   {"el", "", "el_GR"},   {"en", "GB", "en_GB"}, {"es", "MX", "es_MX"}, {"es", "", "es_ES"},
    {"fi", "", "fi_FI"},   {"fr", "CA", "fr_CA"}, {"fr", "", "fr_FR"},   {"he", "", "en_IL"},   {"hu", "", "hu_HU"},
    {"it", "", "it_IT"},   {"ja", "", "ja_JP"},   {"ko", "", "ko_KR"},   {"nl", "", "nl_NL"},   {"nb", "", "nb_NO"},
    {"nn", "", "nb_NO"},   {"no", "", "nb_NO"},   {"pl", "", "pl_PL"},   {"pt", "", "pt_BR"},   {"ro", "", "ro_RO"},
    {"ru", "", "ru_RU"},   {"hr", "", "hr_HR"},   {"sk", "", "sk_SK"},   {"sv", "", "sv_SE"},   {"tr", "", "tr_TR"},
    {"uk", "", "uk_UA"},   {"sl", "", "sl_SI"},   {"et", "", "et_EE"},   {"lv", "", "lv_LV"},   {"lt", "", "lt_LT"},
};

std::string_view languageOf(std::string_view locale) {
    return locale.substr(0, locale.find('_'));
}

std::string_view regionOf(std::string_view locale) {
    return locale.substr(locale.find('_') + 1);
}

}  // namespace

std::string getLanguagePreference() {
    return machine().registryValue(R"(HKEY_CURRENT_USER\Software\Orvane\Moxel)", "QMLangPref").value_or("");
}

std::string getUILocale() {
    if (std::string preference = getLanguagePreference(); !preference.empty()) return preference;

    const std::string_view language = languageOf(machine().uiLanguage);
    const bool sameLanguage = language == languageOf(machine().defaultLanguage);
    const std::string_view region = regionOf(sameLanguage ? machine().defaultLanguage : machine().uiLanguage);
    for (const LocaleRule& rule : kLocaleRules) {
        if (rule.language == language && (rule.region.empty() || rule.region == region)) {
            return std::string(rule.locale);
        }
    }
    return "en_US";
}

platform::OSVersion detectOSVersion() {
    return machine().osVersion;
}

bool isUACEnabled() {
    const auto setting = machine().registryValue(platform::kSystemPoliciesKey, "EnableLUA");
    return setting && StringUtils::stringToInt(*setting) != 0;
}

bool isUserAnAdmin() {
    return machine().administrator;
}

int getDesktopDpi() {
    return machine().dpi;
}

std::string getMsiProductVersion(const std::string& productCode) {
    // Read anew: packages are installed and removed while the module runs.
    return platform::readMachine(machine().root).installerPackages[productCode];
}

}  // namespace orvane::Pellworth::SystemUtils
