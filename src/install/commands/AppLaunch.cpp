#include "install/commands/AppLaunch.h"

#include <map>
#include <system_error>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "panel/ProductWorkflows.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/preferences/ProdPreferences.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/ProcessUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUtilitiesCommand"};

/// The installer library's answer for a product that is no longer on the machine.
constexpr int kProductUnavailable = 111;

struct Action {
    std::string name;
    std::string value;
};

/// A row that offers an update stands for the version that is installed.
ProductPtr findVersionToLaunch(ProductSessionData& row) {
    ProductPtr product = row.replacesInstalledVersion ? row.getLatestPrevVersionforAppUpdate() : nullptr;
    if (!product) product = row.shared_from_this();
    if (!product->isQDInstallerProduct() || product->installState != InstallState::UpdateAvailable) return product;

    const std::string version = catalogProducts().getInstalledQDVersion(*product);
    const ProductPtr installed =
        version.empty() ? nullptr : catalogProducts().getProductSession(product->definition->code, version);
    return installed ? installed : product;
}

void launchThroughInstallerLibrary(ProductSessionData& product) {
    const ProductDefinition& definition = *product.definition;
    const int result =
        getInstallerLibraryBridge().launchProduct(definition.code, definition.version, definition.platform);
    if (result == 0) return log.info("Launched product - %s", definition.displayName);

    log.warn("Failed to launch QD product - %s, error code = %d", definition.displayName, result);
    if (result != kProductUnavailable) return;
    sendNotification(kShowProductUnavailableDialog, product);
    resolveAndRefreshProductList();
}

bool hasUsableLaunchPath(const ProductSessionData& product) {
    return FileUtils::exists(product.launchPath) && !FileUtils::isDirectory(product.launchPath);
}

std::error_code launchFromPath(ProductSessionData& product) {
    if (!hasUsableLaunchPath(product)) {
        log.warn("Current available launch path is invalid, Retrying as app may have been moved.");
        product.populateLaunchAppInfo();
    }
    if (!hasUsableLaunchPath(product)) {
        log.warn("Ignoring Launch App event as we dont have a valid launch path - %s", product.launchPath);
        return {};
    }
    const std::error_code error = ProcessUtils::createProcess(product.launchPath);
    const std::string& name = product.definition->displayName;
    if (error) {
        log.warn("LaunchProcess returned error code - %lu while launching %s", error.value(), name);
    } else {
        log.info("Launched product - %s", name);
    }
    return error;
}

void reportLaunch(const ProductSessionData& product, std::error_code error) {
    sendAnalytics({.eventCode = "ZELM_LAUNCHAPP",
                   .productCode = product.definition->code,
                   .productVersion = product.definition->version,
                   .productLanguage = product.chosenLanguage(),
                   .errorCode = error ? std::to_string(error.value()) : "",
                   .launchSource = launchesAfterInstall(product) ? "AutoLaunch" : "Tarnwick"});
}

/// By sequence, which sorts as text; of two actions with one sequence the later stays.
std::map<std::string, Action> parseActionList(const std::string& reply) {
    std::map<std::string, Action> actions;
    for (const XMLNodePtr& action : XMLParser::fromString(reply).getRootNode().getChildNodesOfNode()) {
        actions[action.attribute("sequence")] = {action.attribute("name"), action.text()};
    }
    return actions;
}

}  // namespace

void launchApp(ProductSessionData& row) {
    const ProductPtr product = findVersionToLaunch(row);
    std::error_code error;
    if (!product->isInstalledOrUpdatable()) {
        log.warn("Ignoring Launch App event as Product is not in installed or update mode.");
    } else if (product->isQDInstallerProduct()) {
        launchThroughInstallerLibrary(*product);
    } else {
        error = launchFromPath(*product);
    }
    reportLaunch(*product, error);
}

void performInstallActions(ProductSessionData& product, InstallPhase phase) {
    const bool beforeInstall = phase == InstallPhase::PreInstall;
    const XMLNodePtr request = XMLParser::withRoot("data").getRootNode();
    request.add("actionListID", product.actionListId).add("phase", beforeInstall ? "PreInstall" : "PostInstall");
    const std::string reply = moduleManager().sendToContainer("GetActionsForId", request.getXMLStringOfNode());

    for (const auto& [sequence, action] : parseActionList(reply)) {
        if (beforeInstall && action.name == "SetCategory") moduleManager().sendChangeFilter(action.value);
        if (!beforeInstall && action.name == "Launch" && action.value == "true") sendNotification(kLaunchApp, product);
    }
}

}  // namespace orvane::Pellworth
