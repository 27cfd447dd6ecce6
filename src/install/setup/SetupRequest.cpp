#include "install/setup/SetupRequest.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "sessions/SingleProductSession.h"

namespace orvane::Pellworth {
namespace {

XMLNodePtr addDriverInfo(const XMLNodePtr& data) {
    return data.addChildToNode("DeployInfo").addChildToNode("DriverInfo");
}

void addVersion(const XMLNodePtr& parent, const std::string& version, const ProductDefinition& definition) {
    parent.add("VeldaVersion", version).add("Platform", definition.platform);
}

void addBuild(const XMLNodePtr& parent, const ProductDefinition& definition) {
    addVersion(parent, definition.version, definition);
    parent.addUnlessEmpty("BuildVersion", definition.productVersion);
}

void addDependencies(const XMLNodePtr& productInfo, const ProductList& dependencies) {
    if (dependencies.empty()) return;
    const XMLNodePtr list = productInfo.addChildToNode("Dependencies");
    for (const ProductPtr& dependency : dependencies) {
        addBuild(list.addChildToNode("Dependency").add("QORCode", dependency->definition->code),
                 *dependency->definition);
    }
}

void addConflictFile(const XMLNodePtr& requestInfo, SingleProductSession& session) {
    const std::string path = session.getConflictingProcessesXml();
    requestInfo.addUnlessEmpty("ConflictXML", path);
}

/// A row that offers a patch stands for the lower version that is installed.
std::string versionToRemove(const ProductSessionData& product) {
    return product.installState == InstallState::UpdateAvailable ? catalogProducts().getInstalledQDVersion(product)
                                                                 : product.definition->version;
}

}  // namespace

SetupRequest::SetupRequest(std::string_view name) {
    document_.getRootNode().add("MsgName", name);
}

XMLNodePtr SetupRequest::addData(const SingleProductSession& session) const {
    return document_.getRootNode().addChildToNode("MsgData").add("sessionID", session.tvbSessionId);
}

XMLNodePtr SetupRequest::beginProductOperation(std::string_view name, const SingleProductSession& session) {
    XMLNodePtr driverInfo = addDriverInfo(addData(session));
    driverInfo.addChildToNode("ProductInfo").add("QORCode", session.productData->definition->code);
    credentialsParent_ = featuresParent_ =
        driverInfo.addChildToNode("RequestInfo").add("ClientWorkingDirectory", session.nativeSession.tempPath);
    document_.getRootNode().add("MsgName", name);
    return driverInfo;
}

SetupRequest SetupRequest::createSession() {
    return SetupRequest("qdtvbCreateSession");
}

SetupRequest SetupRequest::terminateSession(const SingleProductSession& session) {
    SetupRequest request("qdtvbTerminateSession");
    request.addData(session);
    return request;
}

SetupRequest SetupRequest::installProduct(SingleProductSession& session, const ProductList& dependencies) {
    const ProductSessionData& product = *session.productData;
    const bool isUpdate = session.workflowType == QDWorkflowType::QD_UPDATE_WORKFLOW;

    SetupRequest request;
    const XMLNodePtr driverInfo = request.beginProductOperation("qdtvbInstallProduct", session);
    addBuild(driverInfo.child("ProductInfo"), *product.definition);
    addDependencies(driverInfo.child("ProductInfo"), dependencies);

    const XMLNodePtr info = driverInfo.child("RequestInfo");
    if (!isUpdate) info.add("InstallLanguage", product.getInstallLanguages());
    info.add("InstallDir", product.preferences ? product.preferences->installLocation : "")
        .add("PackageServiceURL", session.packageServiceUrl);
    request.apiKey_ = info.addChildToNode("x-api-key");
    info.add("prefMigration", session.importPreferencesOption.checked ? "TRUE" : "FALSE")
        .add("PreserveInstallData", true);
    addConflictFile(info, session);
    if (isUpdate) info.add("DeleteUserPreferences", false);
    info.add("workflowType", isUpdate ? "update" : "install");
    return request;
}

SetupRequest SetupRequest::uninstallProduct(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;

    SetupRequest request;
    const XMLNodePtr driverInfo = request.beginProductOperation("qdtvbUnInstallProduct", session);
    addVersion(driverInfo.child("ProductInfo"), versionToRemove(product), *product.definition);

    const XMLNodePtr info = driverInfo.child("RequestInfo");
    info.add("DeleteUserPreferences", !session.keepAppPreferences).add("workflowType", "uninstall");
    addConflictFile(info, session);
    return request;
}

SetupRequest SetupRequest::repairProduct(const SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    const ProductDefinition& definition = *product.definition;

    SetupRequest request("qdtvbRepairProduct");
    const XMLNodePtr driverInfo = addDriverInfo(request.addData(session));
    addVersion(driverInfo.addChildToNode("ProductInfo").add("QORCode", definition.code), definition.version,
               definition);
    driverInfo.addChildToNode("RequestInfo").add("InstallLanguage", product.chosenLanguage());
    return request;
}

SetupRequest SetupRequest::controlProgress(const SingleProductSession& session, ProgressAction action) {
    const bool isRetry = action == ProgressAction::Retry;

    SetupRequest request("qdtvbControlProgress");
    const XMLNodePtr data = request.addData(session);
    data.add("progressAction", isRetry ? "QDTVB_DO_RETRY" : "QDTVB_DO_CANCEL");
    if (isRetry) {
        const XMLNodePtr info = addDriverInfo(data).addChildToNode("RequestInfo");
        if (session.workflowType != QDWorkflowType::QD_UNINSTALL_WORKFLOW) request.credentialsParent_ = info;
    }
    return request;
}

XMLParser SetupRequest::complete() && {
    if (apiKey_) apiKey_.setText(moduleManager().sendToContainer("getVKSClientID"));

    if (credentialsParent_) {
        const GlobalPreferences& stored = globalSession().globalPreferences;
        credentialsParent_.add("ProxyUserName", stored.proxyUserName).add("ProxyPassword", stored.proxyPassword);
    }

    const std::string& features = globalData().features.getResponseXml();
    if (featuresParent_ && XMLParser::fromString(features)) featuresParent_.add("FeaturesData", features);
    return std::move(document_);
}

}  // namespace orvane::Pellworth
