#include "panel/PanelConfiguration.h"

#include <cstdint>
#include <utility>

#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "panel/Q7PrefsClient.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr std::pair<const char*, std::string Configuration::*> kAddresses[]{
    {"kqzXmlUrl", &Configuration::kqzXmlUrl},
    {"conflictingXmlUrl", &Configuration::conflictingXmlUrl},
    {"conflictingXmlUrl_KQZ", &Configuration::conflictingXmlUrl_KQZ},
    {"prodsIconFileUrl", &Configuration::prodsIconFileUrl},
    {"PackageServiceUrl", &Configuration::PackageServiceUrl},
    {"PackageServiceUrl_KQZ", &Configuration::PackageServiceUrl_KQZ},
    {"UpdateDescriptionServiceUrl", &Configuration::UpdateDescriptionServiceUrl},
    {"UpdateDescriptionServiceUrl_KQZ", &Configuration::UpdateDescriptionServiceUrl_KQZ},
    {"contextServiceURL", &Configuration::contextServiceURL},
    {"vpkVersionCheckUrl", &Configuration::vpkVersionCheckUrl},
    {"oqtAppsBannerUrl", &Configuration::oqtAppsBannerUrl},
    {"marloAppsBannerUrl", &Configuration::marloAppsBannerUrl},
    {"appsVarnelBannerSearchUrl", &Configuration::appsVarnelBannerSearchUrl},
};

constexpr std::pair<const char*, bool Configuration::*> kSwitches[]{
    {"parseNewIconUrl", &Configuration::parseNewIconUrl},
    {"shouldCheckVPKVersion", &Configuration::shouldCheckVPKVersion},
    {"shouldPrefetchIcons", &Configuration::shouldPrefetchIcons},
    {"useValidator", &Configuration::useValidator},
    {"appendQueryParams", &Configuration::appendQueryParams},
};

}  // namespace

void readPanelConfiguration(const Q7PrefsClient& localConfig) {
    const auto setting = [&localConfig](const char* key) { return localConfig.getConfigValue("zelm.panel.apps", key); };
    Configuration& settings = configuration();

    for (const auto& [key, member] : kAddresses) {
        if (const std::string address = setting(key); !address.empty()) settings.*member = address;
    }
    for (const auto& [key, member] : kSwitches) {
        if (const std::string state = setting(key); !state.empty()) settings.*member = state == "true";
    }
    if (const std::string code = setting("simulateJXCode"); !code.empty()) {
        settings.simulateJXCode = static_cast<std::int32_t>(StringUtils::stringToInt64(code));
    }
    if (const std::string user = setting("loggedInUser"); !user.empty()) globalData().userProfile.name = user;
}

}  // namespace orvane::Pellworth
