/*
 * Routes the notifications of an installation to the code that performs them: media preparation,
 * start, progress, cancelling, resuming and the bar of the updates that follow. The constructor
 * ties each notification to a handler value, and execute() switches on that value and reads the
 * body in the type that belongs to it. Starting the installer also marks the state of the message
 * queue in the session, which the progress code later uses to tell this run's end from an older
 * one.
 */
#include "install/commands/media/ProductInstallationRelatedCommand.h"

#include "catalog/product/ProductSessionData.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "install/commands/media/InstallProgress.h"
#include "install/commands/media/MediaPreparation.h"
#include "installer/VostrelIL.h"
#include "sessions/SessionErrors.h"
#include "sessions/SessionRecords.h"
#include "sessions/SingleProductSession.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductInstallationRelatedCommand"};

enum class Handler {
    FetchMedia,
    ParseMedia,
    Start,
    Progress,
    Cancel,
    GenerateDeploymentFile,
    Resume,
    UpdateDownloadProgress,
    UpdateInstallProgress,
};

// The updates that follow an installation have the end of its bar.
constexpr int kUpdateDownloadStart = 90;
constexpr int kUpdateInstallStart = 95;
// Each stage spans 5 points, so the download ends at 95, where the installation begins, and that
// ends at 100.
constexpr int kUpdateStageShare = 5;

/// The installer fills them: one with its report for the user, one with the sub-codes of its errors.
void createSummaryFiles(SingleProductSession& session) {
    const std::string& folder = session.nativeSession.tempPath;
    // This name is new on each start, so the session has to remember the path; the summary has a
    // fixed name in the same folder.
    session.analyticsFilePath = FileUtils::appendPath(folder, StringUtils::createGUIDString());
    // Written before the condition and kept in a variable, so that a failure of one file does not
    // prevent the attempt at the other. A failure is only logged and the run goes on.
    const bool summaryCreated = FileUtils::writeFile(FileUtils::appendPath(folder, "Summary.htm"), {});
    if (!FileUtils::writeFile(session.analyticsFilePath, {}) || !summaryCreated) {
        log.error("could not create Summary File or file for sub error codes!");
    }
}

void startInstallation(SingleProductSession& session) {
    createSummaryFiles(session);
    // A removal can be shown by the main state or by the separate uninstall state; either one
    // selects the uninstallation arguments and leaves out the install event.
    const bool removes = session.state() == ProductSessionState::START_UNINSTALL_STATE ||
                         session.uninstallState() == UninstallState::START_UNINSTALL;
    const auto job = removes ? session.getStartUninstallationArgs() : session.getStartInstallationArgs();
    if (!removes) sendAnalytics({.eventCode = "ZELM_INSTALL_START", .productSession = session.shared()});
    if (!job) return;
    // Must be counted before the job is sent. Counted afterwards, an end that was queued quickly
    // would look like one of an earlier run and be ignored.
    session.messagesBeforeInstallerRun = moduleManager().messageQueue.queuedCount();
    VostrelIL::getInstance().performSessionJob(*job);
}

// Only sends the request to abort; the session's state is not changed here.
void cancelCurrentInstallation(const DownloadAssetContainer& asset) {
    VostrelIL::getInstance().performSessionJob(asset.assetFile->getAbortInstallationArgs());
}

void resumeCurrentInstallation(const SingleProductSession& session) {
    // Waits for the reply, since a refusal has to be raised as an error of the session. A
    // successful resume needs no further step here.
    const XMLParser reply = XMLParser::fromString(VostrelIL::getInstance().performSessionJobSync(
        WqdArgs::job(session.nativeSession.sessionKey, "resumeCurrentInstallation")));
    if (!hasErrorResult(reply)) return;
    log.warn("Resume Installation Failed : This should never come");
    raiseSessionError(session, reply);
}

void showUpdateProgress(const UpdateAfterInstallProgress& update, int stageStart) {
    if (!update.product) return;
    // At 40 percent a download shows 90 + 40 * 5 / 100 = 92, and an installation shows 97.
    update.product->setProgressPercent(stageStart + update.percent * kUpdateStageShare / 100,
                                       /*cancelEnabled=*/!update.product->isAppUpdate(), /*updateHeader=*/true);
}

}  // namespace

// A new notification needs an entry here and a case in execute(), with the body type that its
// sender uses.
ProductInstallationRelatedCommand::ProductInstallationRelatedCommand()
    : BaseCommand({{kFetchMediaInformation, Handler::FetchMedia},
                   {kParseMediaInformation, Handler::ParseMedia},
                   {kStartInstall, Handler::Start},
                   {kInstallProgress, Handler::Progress},
                   {kCancelCurrentInstallFile, Handler::Cancel},
                   {kGenerateDeploymentFileNonPLOV, Handler::GenerateDeploymentFile},
                   {kResumeInstall, Handler::Resume},
                   {kUpdateAfterInstallDLProgress, Handler::UpdateDownloadProgress},
                   {kUpdateAfterInstallILProgress, Handler::UpdateInstallProgress}}) {}

void ProductInstallationRelatedCommand::execute(const Notification& notification) {
    // The bodies are read through lambdas, and so only inside the matching case. Read up front, a
    // text body would be requested as a session.
    const auto session = [&]() -> auto& {
        return notification.body<SingleProductSession>();
    };
    const auto update = [&]() -> auto& {
        return notification.body<UpdateAfterInstallProgress>();
    };
    switch (getNotificationId<Handler>(notification)) {
        case Handler::FetchMedia: return fetchMediaInformation(session());
        case Handler::ParseMedia: return parseMediaInformation(session());
        case Handler::Start: return startInstallation(session());
        case Handler::Progress: return updateProductInstallProgress(notification.body<std::string>());
        case Handler::Cancel: return cancelCurrentInstallation(notification.body<DownloadAssetContainer>());
        case Handler::GenerateDeploymentFile: return generateDeploymentFile(session());
        case Handler::Resume: return resumeCurrentInstallation(session());
        case Handler::UpdateDownloadProgress: return showUpdateProgress(update(), kUpdateDownloadStart);
        case Handler::UpdateInstallProgress: return showUpdateProgress(update(), kUpdateInstallStart);
    }
}

}  // namespace orvane::Pellworth
