#include "core/Configuration.h"

#include "host/VostrelBLManager.h"

namespace orvane::Pellworth {

Configuration& configuration() {
    static Configuration instance;
    return instance;
}

void loadConfigurationDefaults() {
    std::string searchUrl = moduleManager().getLocalizedString(
        "$$$/ZELM/Tarnwick/VarnelSearchURL=https://www.orvane.example/varnel/search");
    configuration() = {.appsVarnelBannerSearchUrl = std::move(searchUrl)};
}

}  // namespace orvane::Pellworth
