/*
 * Turns the text messages of the installer into movement of the product's bar, analytics and the
 * notifications that carry a session on. A message is parsed, matched to its session by key, and
 * dropped if that session is closing or the end belongs to an earlier run. What remains goes by
 * state: progress to the bar, an end to either the removal or the installation handler. The
 * session keeps the last percentages between messages, and startInstallation() must have set its
 * message mark before the run.
 */
#include "install/commands/media/InstallProgress.h"

#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "core/Configuration.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/InstallerProgress.h"
#include "panel/Lookups.h"
#include "sessions/ProgressMilestones.h"
#include "sessions/SessionErrors.h"
#include "sessions/SingleProductSession.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

using enum ProductSessionState;

constexpr Logger log{"ProductInstallationRelatedCommand"};

constexpr Milestone kMilestones[]{
    {25, "ZELM_INSTALL_25_PERCENT"}, {50, "ZELM_INSTALL_50_PERCENT"}, {75, "ZELM_INSTALL_75_PERCENT"}};

// Passes the percentage reported last along with the new one, so a caller must store the new value
// only after this call.
void sendInstallMilestoneAnalytics(SingleProductSession& session, int percent) {
    reportMilestones(session, kMilestones, session.lastReportedInstallPercent, percent);
}

/// When payloads are removed first, the removals share the first half and the installation has the second.
int percentOfInstallerWork(const SingleProductSession& session, int percentOfDocument) {
    const ProductUninstallData& removals = session.uninstallData;
    // With two removals, the first at 50 gives (0 + 50) / 4 = 12, the second at 50 gives (100 +
    // 50) / 4 = 37, and the installation at 50 gives 75. documentsTaken() counts the running
    // document too, hence the minus one.
    if (removals.documentCount() == 0) return percentOfDocument;
    if (session.state() == PRODUCT_INSTALLING_STATE) return (100 + percentOfDocument) / 2;
    return (100 * (removals.documentsTaken() - 1) + percentOfDocument) / (2 * removals.documentCount());
}

/// The layer cannot report the end of a run before it has been asked for it, so an end that was queued before that is
/// a late or doubled one of an earlier run: taken, it would start the next document under the one that runs. An end
/// that came by no queued message is taken.
bool isAboutRunInHand(const SingleProductSession& session) {
    // If 12 messages were queued before the run, an end in message 12 is dropped and one in
    // message 13 is taken.
    const std::uint64_t message = moduleManager().messageQueue.messageInHand();
    return message == 0 || message > session.messagesBeforeInstallerRun;
}

void handleAssedInstallProgress(SingleProductSession& session, int percentOfDocument) {
    const bool installing = session.state() == PRODUCT_INSTALLING_STATE;
    // A repair is in neither state, so its progress moves no bar.
    if (!installing && session.state() != PRODUCT_UNINSTALLING_STATE) return;
    if (session.runStatus != RunStatus::Running || percentOfDocument == 0) return;

    const int percent = percentOfInstallerWork(session, percentOfDocument);
    // Full progress is left to the message that ends the run, because only its exit code tells
    // whether the 100 milestone is due.
    if (percent >= 100) return;
    sendInstallMilestoneAnalytics(session, percent);
    session.lastReportedInstallPercent = percent;

    // The download has filled the first half.
    const int overall = 50 + percent / 2;
    if (overall < session.installPercent) return log.warn("Reverse progress received. Ignoring.");
    // An installer at 50 percent makes overall 75. If installedPercent() were 90, the bar would
    // then stand at 75 * 90 / 100 = 67.
    session.installPercent = session.installedPercent() * overall / 100;
    // Cancelling is offered during the installation itself, but not while older payloads are being
    // removed.
    session.productData->setProgressPercent(session.installPercent, /*cancelEnabled=*/installing,
                                            /*updateHeader=*/true);
}

void handleRemovalEnd(SingleProductSession& session, const InstallerProgress& result) {
    // A removal that is not done still counts as finished here if uninstallData yields a media
    // signature. Only when both are lacking is the lock released and the session failed.
    if (result.isRemovalDone() || session.uninstallData.getMediaSignature()) {
        return sendNotification(kUninstallComplete, result.text);
    }
    log.warn("handleBetaVersions : Failed to uninstall beta version on the machine");
    sendNotification(kReleaseDeploymentLock, session);
    raiseSessionError(session, SessionErrorType::kBetaVersionInstalled);
}

void handleInstallationEnd(SingleProductSession& session, const InstallerProgress& result) {
    using enum InstallerExitCode;
    const bool repairing = session.state() == PRODUCT_INSTALL_REPAIR_STATE;
    const bool succeeded = result.exitCode == Success;

    // These two error codes fill the bar just as success does, but outside a repair they still go
    // to the error notification below. Any other code leaves the bar where it was.
    if (succeeded || result.exitCode == DoneWithError || result.exitCode == DiskSpace) {
        if (!repairing) sendInstallMilestoneAnalytics(session, 100);
        session.installPercent = session.installedPercent();
        session.lastResult.installStatus = succeeded ? "Success" : "DoneWithError";
    } else {
        session.lastResult.installStatus = "Failure";
    }

    // A repair sends the same notification whatever the outcome, so the receiver has to read
    // lastResult.installStatus, which must be set by now.
    if (repairing) return sendNotification(kInstallRepairComplete, session);
    sendNotification(succeeded ? kInstallComplete : kProductInstallErrorHandle, result.text);
}

}  // namespace

void updateProductInstallProgress(const std::string& text) {
    std::optional<InstallerProgress> progress = InstallerProgress::parse(text);
    if (!progress) return log.error("Failed to init parser with xml from Native.");
    const auto session = getProductSessionById(progress->sessionKey);
    if (!session) return log.error("recieved NULL in updateProductInstallProgress");
    // An app update is let through without the busy flag of its product; for other sessions a
    // cleared flag means that the run is over.
    if (session->isClosing() || (!session->appUpdate && !session->productData->isBusy)) {
        return log.info("Session is getting closed or has been closed. So, ignoring the installer return code");
    }
    if (progress->isComplete && !isAboutRunInHand(*session)) {
        return log.info("Ignoring the end of an earlier run of the installer for session = %s", progress->sessionKey);
    }
    // An uninstall workflow gets the raw text, progress and end alike, and has to parse it again.
    // The check for late ends has already been made for it.
    if (session->isUninstallWorkflow()) return sendNotification(kHandleUninstallProgress, text);
    if (!progress->isComplete) return handleAssedInstallProgress(*session, progress->percent);

    // Replaces the exit code of a finished run only. A negative setting keeps the real code, while
    // 0 counts as a code to simulate.
    if (configuration().simulateJXCode >= 0) progress->exitCode = InstallerExitCode{configuration().simulateJXCode};
    if (session->state() == PRODUCT_UNINSTALLING_STATE) return handleRemovalEnd(*session, *progress);
    handleInstallationEnd(*session, *progress);
}

}  // namespace orvane::Pellworth
