#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// The endpoints and switches in force. Every load starts from the defaults; the local configuration and the
/// enterprise overrides then replace some. Members are named after their keys in the local configuration.
struct Configuration {
    std::string kqzXmlUrl = "https://catalogue.orvane.example/orvane-kqz-external/core/v4/products/all"
                            "?channel=ktr&channel=sti&channel=services";
    std::string prodsIconFileUrl = "https://cdn.orvane.example/core/v2/icons?clientID=tarnwick_desktop";
    std::string contextServiceURL = "https://catalogue.orvane.example/orvane-kqz-external/core/v2/context";

    // In each pair, a feature flag chooses between the content network and the catalogue service.
    std::string PackageServiceUrl = "https://cdn.orvane.example/core/v2/applications";
    std::string PackageServiceUrl_KQZ = "https://catalogue.orvane.example/orvane-kqz-external/core/v2/applications";
    std::string UpdateDescriptionServiceUrl = "https://cdn.orvane.example/core/v1/update/description";
    std::string UpdateDescriptionServiceUrl_KQZ =
        "https://catalogue.orvane.example/orvane-kqz-external/core/v1/update/description";
    std::string conflictingXmlUrl = "https://cdn.orvane.example/core/v1/conflicting/all";
    std::string conflictingXmlUrl_KQZ = "https://catalogue.orvane.example/orvane-kqz-external/core/v1/conflicting";

    std::string oqtAppsBannerUrl = "https://personalisation.orvane.example/psdk/v1/fetchcontent/zelm";
    std::string marloAppsBannerUrl = "https://personalisation.orvane.example/v1/fetchcontent";
    /// Its default is a localised text.
    std::string appsVarnelBannerSearchUrl;
    /// Empty stands for kSelfUpdateVersionUrl.
    std::string vpkVersionCheckUrl;

    /// Chooses the icons document that is keyed by product and size.
    bool parseNewIconUrl = true;
    bool shouldPrefetchIcons = true;
    bool shouldCheckVPKVersion = true;
    bool useValidator = true;
    bool appendQueryParams = true;
    /// Unless negative, replaces every exit code of the installer.
    int simulateJXCode = -1;

    // What no configuration changes.

    /// The catalogue lists the updater itself, which is never shown.
    static constexpr std::string_view kSkippedProductCode = "VPK";
    static constexpr std::string_view kLanguageWithoutFallback = "fr_FR";
    static constexpr std::string_view kSelfUpdateVersionUrl =
        "https://download.orvane.example/OrvaneProducts/VPK/1/win32/VPKVersion.xml";

    /// Downloads that fail for lack of a network are retried by themselves.
    static constexpr int kMaxAutomaticRetries = 2000;
    static constexpr int kAutomaticRetryIntervalMs = 2000;

    /// The installer-package codes of beta builds that stand in the way of an installation.
    static constexpr auto kBetaProductCodes =
        std::to_array<std::string_view>({"{7C1B5E92-4A3D-4F68-9B07-D2E6A8C4F135}"});

    static constexpr auto kInstallLanguages = std::to_array<std::string_view>(
        {"cs_CZ", "da_DK", "de_DE", "en_AE", "en_GB", "en_IL", "en_US", "es_ES", "es_MX",
         "fi_FI", "fr_CA", "fr_FR", "fr_MA", "hu_HU", "it_IT", "ja_JP", "ko_KR", "nb_NO",
         "nl_NL", "pl_PL", "pt_BR", "ru_RU", "sv_SE", "tr_TR", "uk_UA", "zh_CN", "zh_TW"});
};

Configuration& configuration();

void loadConfigurationDefaults();

}  // namespace orvane::Pellworth
