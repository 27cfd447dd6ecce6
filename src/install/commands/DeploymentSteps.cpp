#include "install/commands/DeploymentSteps.h"

#include "catalog/product/ProductSessionData.h"
#include "home/HomePanelStatus.h"
#include "host/VostrelBLManager.h"
#include "installer/VostrelIL.h"
#include "sessions/SessionErrors.h"
#include "sessions/SingleProductSession.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUtilitiesCommand"};

void continueElevated(SingleProductSession& session) {
    if (session.isUninstallWorkflow()) {
        session.setUninstallState(UninstallState::SHOW_UNINSTALL_PREFERENCES_DIALOG);
        sendNotification(kExecuteProductUninstallWorkflow, session);
    } else {
        session.setState(ProductSessionState::CHECK_FOR_CONFLICTING_PROCESSES);
        sendNotification(kExecuteProductDownloadWorkflow, session);
    }
}

/// Refusing the rights is the user's way to cancel.
void endRefusedRun(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    reportOutcomeToQMHome(product, HomePanelStatus::kAdminPrivilegeFailed);
    sendNotification(session.isUninstallWorkflow() ? kEndUninstallWorkflow : kProductCancelClicked, session);
}

}  // namespace

void acquireAdminPriviledge(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    const XMLParser reply = moduleManager().elevation.requestLaunchHelper(
        {.shouldShowPrompt = !product.isUpdateOperation,
         .ignoreSelfService = product.isUpdateOperation && product.isHiddenProduct()});
    if (!reply) {
        log.error("Failed to init XMLParser while launching VPKHelper with xml : %s", reply.getXMLString());
        return raiseSessionError(session);
    }
    if (reply.stringValueForXQuery("/output/result").value_or("success") == "success") return continueElevated(session);

    log.warn("Failed to launch VPK helper");
    if (reply.text("//output/errorType") == SessionErrorType::kAdminPrivilegeFailed) return endRefusedRun(session);
    raiseSessionError(session, reply);
}

void parseManifest(SingleProductSession& session) {
    const std::string path = session.manifestFile.getFullLocalPath();
    const XMLParser manifest = XMLParser::fromFile(path);
    if (!manifest) return log.error("Failed to init xmlParser with data in manifest from %s", path);

    for (const XMLNodePtr& asset : manifest.getNodeListForXQuery("/manifest/asset_list/asset")) {
        if (!session.addDownloadAsset(asset)) {
            log.error("Failed to add asset: %s to the SingleProductSession", asset.getXMLStringOfNode());
        }
    }
}

void parseProxyFile(SingleProductSession& session) {
    const auto asset = session.getCurrentAsset();
    if (!asset) return;
    const std::optional<DownloadableFile>& proxyFile = asset->proxyFile;
    if (!proxyFile) return;
    const std::string path = proxyFile->getFullLocalPath();
    asset->assetFile->file.proxyFilePath = path;

    const XMLParser proxy = XMLParser::fromFile(path);
    if (!proxy) return log.error("Failed to init xmlParser for proxy file at %s", path);
    session.launch.pathTemplate = proxy.text("/PayloadInfo/AppLaunch/@path");
    const std::string processorFamily = proxy.text("/PayloadInfo/BuildInfo/Property[@name='ProcessorFamily']");
    session.launch.processorFamily = StringUtils::contains(processorFamily, "64") ? 1 : 0;
}

void parseValidationFile(DownloadAssetContainer& asset) {
    asset.assetFile->file.validationFilePath = asset.validationFile.getFullLocalPath();
}

void acquireDeploymentLock(const SingleProductSession& session) {
    VostrelIL::getInstance().performSessionJob(
        WqdArgs::job(session.nativeSession.sessionKey, "acquireDeployementLock"));
}

void releaseDeploymentLock(const SingleProductSession& session) {
    const WqdArgs job = WqdArgs::job(session.nativeSession.sessionKey, "releaseCurrentDeploymentLock");
    if (hasErrorResult(VostrelIL::getInstance().performSessionJobSync(job))) {
        log.error("Error received from interface layer while releasing deployment lock");
    }
}

}  // namespace orvane::Pellworth
