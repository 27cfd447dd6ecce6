/*
 * Passes a file's prepare, start and resume arguments to the interface layer as jobs, and turns
 * the progress messages that come back into percentages, milestone events and a completion
 * notification. The jobs return no result here; answers arrive later as notifications that carry
 * the session key. Completion of a file goes on to ProductSessionStateManager, or to the QD state
 * machine for a QD session, which decides what follows.
 */
#include "sessions/commands/download/ProductDownloadRelatedCommand.h"

#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "panel/Lookups.h"
#include "sessions/ProgressMilestones.h"
#include "sessions/SingleProductSession.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductDownloadRelatedCommand"};

enum class Handler { Validate, Prepare, Start, Progress, CleanAsset, Resume };

constexpr Milestone kMilestones[]{{25, "ZELM_DL_25_PERCENT"}, {50, "ZELM_DL_50_PERCENT"}, {75, "ZELM_DL_75_PERCENT"}};

// Takes the previous value from session.downloadPercent, so a caller has to run this before it
// stores the new percentage there.
void sendDownloadMilestoneAnalytics(SingleProductSession& session, int percent) {
    reportMilestones(session, kMilestones, session.downloadPercent, percent);
}

/// Progress shows that the network is back.
void recoverFromNetworkError(SingleProductSession& session) {
    // A Failed run is left as it is; just the Recoverable status goes back to Running with a fresh
    // retry count.
    if (session.runStatus == RunStatus::Recoverable) {
        session.runStatus = RunStatus::Running;
        session.networkRetryCount = 0;
    }
    // The exchange clears the flag while reading it, so the waiting display comes back once per
    // shown error and not with every progress message.
    if (std::exchange(session.errorShown, false)) session.productData->showWaitingProgress();
}

// Bytes count only while the file is downloading and the run is active, so a late message cannot
// move the bar of a later phase. If updateDownloadProgress gives 30 and installedPercent() is 80,
// the milestones and downloadPercent get 60, while the bar shows 30 * 80 / 100 = 24.
void showAssetProgress(SingleProductSession& session, std::uint64_t bytes) {
    if (session.state() != ProductSessionState::FILE_DOWNLOADING_STATE) return;
    if (session.runStatus != RunStatus::Running || bytes == 0) return;

    // The download is the first half of the whole.
    const int percentOfWhole = session.updateDownloadProgress(bytes).percent;
    sendDownloadMilestoneAnalytics(session, 2 * percentOfWhole);
    session.downloadPercent = 2 * percentOfWhole;
    session.productData->setProgressPercent(percentOfWhole * session.installedPercent() / 100, /*cancelEnabled=*/true,
                                            /*updateHeader=*/true);
}

void handleDownloadProgress(const std::string& text) {
    const XMLParser progress = XMLParser::fromString(text);
    if (!progress) return log.error("download progress xml is malformed");
    const std::string key = progress.text("/output/SessionKey");
    const auto session = getProductSessionById(key);
    if (!session) return log.error("could not fetch SingleProductSession for sessionId:%s", key);
    if (session->isClosing() || !session->productData->isBusy) {
        return log.info("Session is getting closed or has been closed. So, ignoring the installer return code");
    }
    recoverFromNetworkError(*session);

    const bool isAsset = session->subWorkflow() == ProductSessionWorkflow::ASSET_HANDLING_WORKFLOW;
    // Completion is passed on for the manifest, proxy and validation files too, as the state
    // machine needs it to move to the next file. Milestones and the bar belong to the asset alone.
    if (progress.text("/output/isComplete") == "true") {
        if (isAsset) sendDownloadMilestoneAnalytics(*session, 100);
        sendNotification(session->isQDSession() ? kExecuteQDProductStateMachine : kProductDownloadComplete, *session);
    } else if (isAsset) {
        showAssetProgress(*session, StringUtils::stringToUInt64(progress.text("/output/bytesDownloaded")));
    }
}

// The call waits for the answer, but a failed deletion is merely logged, so the installation goes
// on with the file still on disk.
void cleanAssetFile(const DownloadAssetContainer& asset) {
    const WqdArgs args = WqdArgs().add("filePath", asset.assetFile->file.getFullLocalPath());
    if (hasErrorResult(VostrelIL::getInstance().sendMessageSync("deletePlatformFile", args))) {
        log.error("Error receieved from IL");
    }
}

}  // namespace

ProductDownloadRelatedCommand::ProductDownloadRelatedCommand()
    : BaseCommand({{kValidateProductDownloadWorkflow, Handler::Validate},
                   {kPrepareDownloadWorkflow, Handler::Prepare},
                   {kStartDownloadWorkflow, Handler::Start},
                   {kWQDProgress, Handler::Progress},
                   {kCleanAssetFile, Handler::CleanAsset},
                   {kResumeButton, Handler::Resume}}) {}

void ProductDownloadRelatedCommand::execute(const Notification& notification) {
    const VostrelIL& layer = VostrelIL::getInstance();
    // The body is read inside the lambda because just three of the cases carry a DownloadableFile.
    // Reading it before the switch would ask the other notifications for a type they do not hold.
    const auto file = [&]() -> const DownloadableFile& { return notification.body<DownloadableFile>(); };
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Validate:
            return sendNotification(kHandlePreInstallWarning, notification.body<SingleProductSession>());
        case Handler::Prepare: return layer.performSessionJob(file().getPrepareNewDownloadArgs());
        case Handler::Start: return layer.performSessionJob(file().getStartDownloadArgs());
        case Handler::Resume: return layer.performSessionJob(file().getResumeDownloadArgs());
        case Handler::Progress: return handleDownloadProgress(notification.body<std::string>());
        case Handler::CleanAsset: return cleanAssetFile(notification.body<DownloadAssetContainer>());
    }
}

}  // namespace orvane::Pellworth
