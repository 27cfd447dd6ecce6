#include "panel/PreferenceStore.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "installer/VostrelIL.h"
#include "panel/Q7PrefsClient.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"KTRGlobalCommonUtils"};

constexpr std::string_view kPreferenceKey = "Tarnwick_Pref";

bool store(const char* group, std::string_view key, std::string_view value) {
    if (!Q7PrefsClient(group).setValue(key, value)) return false;
    log.debug("Preference saved.");
    return true;
}

}  // namespace

std::string readPreferenceXml() {
    return Q7PrefsClient().getValue(kPreferenceKey, kNoPreferencesXml);
}

bool savePreference() {
    const XMLNodePtr root = XMLParser::withRoot("ktrPreferences").getRootNode();
    globalSession().globalPreferences.writeXml(root);
    globalSession().prodPreferences.writeXml(root);
    return store(Q7PrefsClient::kPanelGroup, kPreferenceKey, root.getXMLStringOfNode());
}

bool saveTarnwickPreference(RemoveOldVersions choice) {
    globalSession().prodPreferences.removeOldVersions = choice;
    if (!savePreference()) return false;

    for (const ProductPtr& product : catalogProducts().getAllProducts()) {
        if (product->preferences && !product->isBusy) product->preferences->removeOldVersions = choice;
    }
    return true;
}

std::string readNotificationPreference(std::string_view key) {
    return Q7PrefsClient(Q7PrefsClient::kNotificationsGroup).getValue(key, "1");
}

bool saveNotificationPreference(std::string_view key, std::string_view value) {
    return store(Q7PrefsClient::kNotificationsGroup, key, value);
}

void setPreferencesEnabled(bool enabled) {
    VostrelBLManager& manager = moduleManager();
    if (manager.isPanelHidden()) return;
    manager.preferencesEnabled = enabled;
    manager.sendEnablePreferences(enabled);
}

void applyProxyPreferences(const std::string& xml) {
    const XMLParser document = XMLParser::fromString(xml);
    if (!document) return log.warn("Failed to init parser with xml");

    const auto user = document.stringValueForXQuery("//proxy-preferences/proxy-user");
    const auto password = document.stringValueForXQuery("//proxy-preferences/proxy-password");
    if (!user || !password) return log.warn("Failed to set proxy details");

    globalSession().globalPreferences.proxyUserName = *user;
    globalSession().globalPreferences.proxyPassword = *password;
    VostrelIL::getInstance().setProxyCredentials(*user, *password);
}

}  // namespace orvane::Pellworth
