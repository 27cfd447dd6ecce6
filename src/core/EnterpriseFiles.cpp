#include "core/EnterpriseFiles.h"

#include <utility>

#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"Enterprise Override"};

template <typename... Components>
std::string commonFile(const Components&... components) {
    return FileUtils::appendPath(FileUtils::getCommonFilesMakerFolder(), components...);
}

/// Empty when the element overrides nothing.
std::string buildOverrideUrl(const XMLNodePtr& application) {
    std::string url = application.childText("Domain");
    if (const std::string port = application.childText("Port"); !port.empty()) url += ":" + port;
    url += application.childText("URL");
    return url.empty() || StringUtils::contains(url, "://") ? url : "https://" + url;
}

}  // namespace

void readUpdaterOverrides() {
    const std::string path = commonFile("UpdaterResources", "OrvaneUpdater.Overrides");
    if (!FileUtils::exists(path)) return;
    const XMLParser overrides = XMLParser::fromFile(path);
    if (!overrides) return log.warn("Invalid XML in Updates override file at %s", path);

    for (const XMLNodePtr& application : overrides.getNodeListForXQuery("/Overrides/Application")) {
        const std::string url = buildOverrideUrl(application);
        if (url.empty()) continue;
        const std::string appID = application.attribute("appID");
        if (appID == "KQZProducts") configuration().kqzXmlUrl = url;
        if (appID == "KQZIcons") configuration().prodsIconFileUrl = url;
    }
}

void readAdminPreferences() {
    const std::string path = commonFile("VPKUpdaterInventory", "1.0", "OrvaneUpdaterAdminPrefs.dat");
    if (!FileUtils::exists(path)) return;
    const XMLParser preferences = XMLParser::fromFile(path);
    if (!preferences) return log.warn("Invalid XML in Updates Admin preferences file at %s", path);

    if (preferences.text("/Preferences/Suppressed") == "1") globalData().updatesSuppressedByAdmin = true;
}

void readServiceConfig() {
    const std::string path = commonFile("Prevo", "Configs", "ServiceConfig.xml");
    GlobalDataProxy& data = globalData();
    data.hasServiceConfig = FileUtils::exists(path);
    if (!data.hasServiceConfig) return data.serviceConfigXml.clear();

    auto text = FileUtils::readUTF8TextFile(path);
    if (!text) return log.warn("Could not read data from service config xml.");
    data.serviceConfigXml = std::move(*text);
}

}  // namespace orvane::Pellworth
