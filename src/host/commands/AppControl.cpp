#include "host/commands/AppControl.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/MessageDataVo.h"
#include "host/ContainerRequests.h"
#include "host/VostrelBLManager.h"
#include "panel/StatusMessages.h"
#include "sessions/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"Marrock Apps Commands"};

/// A message, and the "request" element that it carries.
struct Request {
    const MessageDataVo& message;
    XMLNodePtr element;

    std::string code() const { return element.childText("qorcode"); }
};

struct Query {
    const char* responseName;
    const char* analyticsSubCode;
    const char* versionElement;
    void (*writeAnswer)(const ProductSessionData& product, const std::string& version, const XMLNodePtr& response);
    /// The administrator can suppress what it asks about.
    bool concernsUpdates = false;
    /// Without a version, the others ask about the product's highest.
    bool needsVersion = false;
};

const char* yesOrNo(bool answer) {
    return answer ? "yes" : "no";
}

std::optional<std::string> findPatchVersion(const ProductSessionData& product, const std::string& requestedVersion) {
    const ProductsContainer& products = catalogProducts();
    if (!product.isQDInstallerProduct()) {
        if (product.installState == InstallState::UpdateAvailable) return requestedVersion;
    } else if (!products.getInstalledQDVersion(product).empty() && products.isPatchOfOtherQDVersion(product)) {
        return products.getHighestInstalledQDVersion(product);
    }
    return std::nullopt;
}

void writeUpdate(const ProductSessionData& product, const std::string& version, const XMLNodePtr& response) {
    const ProductPtr newer = product.findNewerVersionUpdatingThis();
    if (!newer && product.localizedProduct == nullptr) return;

    const std::optional<std::string> update = newer ? newer->definition->version : findPatchVersion(product, version);
    response.add("update-available", yesOrNo(update.has_value()));
    if (update) response.add("update-velda-version", *update);
}

void writeNewVersion(const ProductSessionData& product, const std::string& /*version*/, const XMLNodePtr& response) {
    const ProductPtr newer = product.findNewerVersionKeepingThis();
    response.add("new-version-available", yesOrNo(newer != nullptr));
    if (!newer) return;
    response.add("new-velda-version", newer->definition->version)
        .add("new-version-display-name", newer->definition->displayName);
}

void writeInstallStatus(const ProductSessionData& product, const std::string& /*version*/, const XMLNodePtr& response) {
    const bool isQDProduct = product.isQDInstallerProduct();
    const std::string qdVersion = isQDProduct ? catalogProducts().getInstalledQDVersion(product) : "";
    response.add("install-status", yesOrNo(isQDProduct ? !qdVersion.empty() : product.installedOnMachine));
    response.addUnlessEmpty("installed-version", qdVersion);
}

constexpr Query kUpdateQuery{
    .responseName = "orvproduct.apps.checkForAppUpdateResponse",
    .analyticsSubCode = "ZELM_CONTROL_COMMAND_APPS_CHECK_FOR_APP_UPDATE",
    .versionElement = "velda-version",
    .writeAnswer = writeUpdate,
    .concernsUpdates = true,
};

constexpr Query kNewVersionQuery{
    .responseName = "orvproduct.apps.checkForAppNewVersionResponse",
    .analyticsSubCode = "ZELM_CONTROL_COMMAND_APPS_CHECK_FOR_APP_NEWVERSION",
    .versionElement = "velda-version",
    .writeAnswer = writeNewVersion,
};

constexpr Query kInstallStatusQuery{
    .responseName = "orvproduct.apps.appInstallStatusResponse",
    .analyticsSubCode = "ZELM_CONTROL_COMMAND_APPS_CHECK_IF_APP_INSTALLED",
    .versionElement = "base-version",
    .writeAnswer = writeInstallStatus,
    .needsVersion = true,
};

void report(const Request& request, const char* subCode, const std::string& version) {
    sendAnalytics({.eventCode = "ZELM_CONTROL_COMMAND",
                   .eventSubCode = subCode,
                   .params = {{"Source_App_ID", request.message.sourceID},
                              {"Source_App_Version", request.message.sourceVersion},
                              {"Product_ID", request.code()},
                              {"Product_Version", version}}});
}

/// Returns the response's status.
const char* writeResult(const Request& request, const Query& query, const std::string& version,
                        const XMLNodePtr& response) {
    if (query.concernsUpdates && globalData().updatesSuppressedByAdmin) return "updates-suppressed";
    if (!globalSession().isLoaded()) return "zel-initializing";

    const ProductPtr product = catalogProducts().getProductSession(request.code(), version);
    if (!product || (query.needsVersion && version.empty())) {
        log.error("Unknown Product QORCode:%s and version:%s in Marrock command %s.", request.code(), version,
                  request.message.messageName);
        return "invalid-arguments";
    }
    query.writeAnswer(*product, version, response.add("qorcode", request.code()).add(query.versionElement, version));
    return "success";
}

void answer(const Request& request, const Query& query) {
    const std::string version = request.element.childText(query.versionElement);
    const XMLNodePtr response = XMLNodePtr::createNodeWithNameAndValue("response");
    response.add("request-id", request.element.childText("request-id"));
    response.add("status", writeResult(request, query, version, response));

    const MessageDataVo& requester = request.message;
    moduleManager().commandCenter.send(query.responseName, response.getXMLStringOfNode(), requester.sourceID,
                                       requester.sourceVersion, requester.sourceInstanceID);
    report(request, query.analyticsSubCode, version);
}

/// Whether the action can be done is for the processor of such requests to decide; the requester is not answered.
void perform(const Request& request, const char* action, const char* analyticsSubCode) {
    const std::string version = request.element.childText("velda-version");
    globalSession().sessionData.inputDownloadRequests.push_back(
        {.qorCode = request.code(),
         .productVersion = version,
         .source = request.message.isMsgExternal ? "IPC" : RequestSource::kPanel,
         .action = action});

    if (!StringUtils::equalsIgnoringCase(request.element.childText("silent-mode"), "TRUE")) {
        showContainerWindow();
        showTab();
    }
    sendNotification(kProcessInputDownloadRequest);
    report(request, analyticsSubCode, version);
}

}  // namespace

void handleAppControlCommand(const MessageDataVo& message) {
    const std::string& name = message.messageName;
    log.info("Apps Command received - %s", name);
    const Request request{message, XMLParser::fromString(message.xmlData).getNodeForXQuery("//request")};

    if (name == "zelm.apps.checkForAppUpdate") {
        answer(request, kUpdateQuery);
    } else if (name == "zelm.apps.checkForAppNewVersion") {
        answer(request, kNewVersionQuery);
    } else if (name == "zelm.apps.checkAppInstallStatus") {
        answer(request, kInstallStatusQuery);
    } else if (name == "zelm.apps.installApp") {
        perform(request, InputDownloadRequest::kInstall, "ZELM_CONTROL_COMMAND_APPS_INSTALL_APP");
    } else if (name == "zelm.apps.updateApp") {
        perform(request, InputDownloadRequest::kUpdate, "ZELM_CONTROL_COMMAND_APPS_UPDATE_APP");
    }
}

}  // namespace orvane::Pellworth
