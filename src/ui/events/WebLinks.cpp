#include "ui/events/WebLinks.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/container/ServicesContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/events/UserAction.h"
#include "util/Log.h"
#include "util/ProcessUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionUIEventsHandler"};

constexpr const char* kPanelClientId = "QuillmereDownloadWorkflowWeb1";
constexpr const char* kPanelScope =
    "openid,quillmere,read_organizations,additional_info.screen_name,additional_info.secondary_email";

void openInformationPage(const ProductPtr& product, std::string_view linkMode = "MoreInformation") {
    openUrlWithSignIn(product->definition->productInfoPage);
    sendProductLinkClickAnalytics(linkMode, product);
}

/// False when the product has no such page.
bool openWhatsNewPage(const ProductPtr& product) {
    const std::string page = product->definition->getProductWhatsNewPage();
    if (page.empty()) return false;
    openUrlWithSignIn(page);
    sendProductLinkClickAnalytics("WhatsNew_Web", product);
    return true;
}

/// False when the product has no such page.
bool openTutorialsPage(const ProductSessionData& product) {
    const std::string page = product.definition->tutorialsPage;
    if (page.empty()) return false;
    sendAnalytics(productEvent(product, "ZELM_LEARN_TUT"));
    openUrlWithSignIn(page);
    return true;
}

/// The row then shows the tagline as its link.
bool showsTagline(const ProductSessionData& product) {
    return !globalData().features.isDisabled(FeatureName::kProductTagline) &&
           !product.definition->getProductDescriptionTagline().empty() && !product.isBusy;
}

void openInformationPageOfCode(const std::string& code) {
    const ProductList versions = catalogProducts().getVersions(code);
    if (versions.empty()) return log.warn("Ignoring cancel event as we could not get ProductSessionData");
    openInformationPage(versions.front());
}

}  // namespace

WebLinkRequestVo webLinkRequest(const std::string& url, const std::string& clientId, const std::string& scope) {
    const GlobalPreferences& preferences = globalSession().globalPreferences;
    return {.clientId = clientId.empty() ? kPanelClientId : clientId,
            .redirectURI = url,
            .scope = scope.empty() ? kPanelScope : scope,
            .responseType = "token",
            .proxyUserName = preferences.proxyUserName,
            .proxyPassword = preferences.proxyPassword};
}

void openUrlWithSignIn(const std::string& url, const std::string& clientId, const std::string& scope) {
    if (url.empty()) return log.warn("Url is empty so not opening anything");
    const WebLinkRequestVo request = webLinkRequest(url, clientId, scope);
    const int returnCode = moduleManager().container.openVKSJumpURL(request);
    if (returnCode == ContainerClient::kPageOpened) return;

    log.debug("Failed to open the VKS jump URL. The return code is %d", returnCode);
    log.info("Going to open the URL through browser without single sign-in.");
    ProcessUtils::openURLInBrowser(request.redirectURI);
}

void handleInfoLinkAction(const UserAction& click) {
    const ProductPtr product = catalogProducts().getHiddenProduct(click.context());
    if (!product) return;

    const std::string mode = click.argument("componentMode");
    if (mode == "whatsNewLink" && openWhatsNewPage(product)) return;
    if (mode == "viewTutorialsLink" && openTutorialsPage(*product)) return;
    openInformationPage(product);
}

void handleInfoLinkClick(const std::string& productKey) {
    const ProductPtr product = catalogProducts().getHiddenProduct(productKey);
    if (!product) return openInformationPageOfCode(productKey);

    switch (product->installState) {
        case InstallState::NotInstalled:
            if (product->isOfferedAsUpdate() && openWhatsNewPage(product)) return;
            [[fallthrough]];
        case InstallState::NotApplicable:
            return openInformationPage(product, showsTagline(*product) ? "TagLine" : "MoreInformation");
        case InstallState::Installed:
            if (!product->justInstalled && openTutorialsPage(*product)) return;
            return openInformationPage(product);
        case InstallState::UpdateAvailable:
            if (product->justInstalled) return openInformationPage(product);
            return log.warn("Ignoring Open URL. Product not in Install or Installed mode");
    }
}

void launchService(const UserAction& click) {
    const ServicePtr service = globalSession().services->getService(click.context());
    if (!service) return log.info("Received NULL service session while handling launch service");

    if (service->ssoEnabled) {
        openUrlWithSignIn(service->serviceUrl, service->targetClientId, service->targetScope);
    } else {
        ProcessUtils::openURLInBrowser(service->serviceUrl);
    }
    sendAnalytics({.eventCode = "ZELM_APPS_SERVICE_LAUNCH",
                   .params = {{"Service_ID", service->code}, {"Service_Version", service->version}}});
}

void sendProductLinkClickAnalytics(std::string_view linkMode, const ProductPtr& product) {
    sendAnalytics({.eventCode = "ZELM_PRODUCT_LINK_CLICK",
                   .productData = product,
                   .params = {{"ZELM_Product_Link_Mode", std::string(linkMode)}}});
}

}  // namespace orvane::Pellworth
