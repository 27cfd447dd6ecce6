#include "host/handlers/QueryHandlers.h"

#include <vector>

#include "catalog/container/ProductsContainer.h"
#include "catalog/definition/ProductDefinition.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "panel/StatusMessages.h"
#include "sessions/AllSessionsDataProxy.h"

namespace orvane::Pellworth {
namespace {

constexpr int kRefreshMenuOrder = 20;

std::string response(std::string_view question, bool answer) {
    return XMLParser::withRoot("response").getRootNode().add(question, answer ? 1 : 0).getXMLStringOfNode();
}

std::string productInfoFailure(std::string_view reason) {
    return XMLParser::withRoot("output")
        .getRootNode()
        .add("status", "failed")
        .add("reason", reason)
        .getXMLStringOfNode();
}

std::string productInfo(const std::string& code, const std::vector<AppInfoEntry>& entries) {
    const XMLNodePtr output = XMLParser::withRoot("output").getRootNode();
    const XMLNodePtr list = output.add("status", "success").add("qorCode", code).addChildToNode("appInfoList");
    for (const AppInfoEntry& entry : entries) {
        const XMLNodePtr info = list.addChildToNode("appInfo");
        for (const auto& [name, value] : entry.attributes) info.add(name, value);
        info.add("version", entry.version).add("appLaunchPath", entry.appLaunchPath);
        if (entry.isActive) info.add("isActive", 1);
    }
    return output.getXMLStringOfNode();
}

bool canRefresh() {
    if (globalSession().isLoading() || globalData().refreshPending || allSessions().isAnySessionBusy() ||
        globalData().explicitProfileRefreshPending) {
        return false;
    }
    return moduleManager().sendToCore("IsOnline", "<valid/>") == "true";
}

}  // namespace

std::string onCanQuit(const std::string& /*xmlData*/) {
    return response("canQuit", moduleManager().quitEnabled && allSessions().areAllSessionsIdle());
}

std::string onCanSelfUpdate(const std::string& /*xmlData*/) {
    return response("canSelfUpdate", moduleManager().quitEnabled && !allSessions().isAnySessionBusy());
}

std::string onPallidoLaunched(const std::string& /*xmlData*/) {
    return response("pallidoLaunched", false);
}

std::string onGetInstalledApps(const std::string& /*xmlData*/) {
    return getApplicationsStateXml();
}

std::string onGetProductInfo(const std::string& xmlData) {
    const XMLParser request = XMLParser::fromString(xmlData);
    if (!request) return productInfoFailure("InvalidInput");

    const ProductsContainer& products = catalogProducts();
    if (!moduleManager().quitEnabled || products.versionsByCode().empty() || !globalSession().isLoaded()) {
        return productInfoFailure("NotInitalized");  // Callers rely on this spelling.
    }

    const std::string code = request.text("/productInfo/qorCode");
    std::vector<AppInfoEntry> entries;
    products.appendProductEntriesForCode(code, entries);
    return entries.empty() ? productInfoFailure("NoProductFound") : productInfo(code, entries);
}

std::string onGetMenuList(const std::string& /*xmlData*/) {
    if (moduleManager().isPanelHidden()) return {};

    const std::string displayText = moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/MenuRefresh");
    const XMLNodePtr list = XMLParser::withRoot("menuItemList").getRootNode();
    list.addChildToNode("menuitem")
        .add("context", "AppsRefresh")
        .add("enabled", canRefresh())
        .add("displayText", displayText)
        .add("order", kRefreshMenuOrder);
    return list.getXMLStringOfNode();
}

}  // namespace orvane::Pellworth
