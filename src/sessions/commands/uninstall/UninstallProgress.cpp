/*
 * Turns the installer's messages into a percentage of the whole removal, and decides how the run
 * goes on when a document ends. A message finds its session by key; while a document is being
 * removed it moves the bar, and once complete it leads to the next document, to the end of the run
 * or to an error report. The session keeps the last percentage and the flags from which the end of
 * the run learns how the removal went.
 */
#include "sessions/commands/uninstall/UninstallProgress.h"

#include <algorithm>
#include <utility>

#include "catalog/product/ProductSessionData.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "installer/InstallerProgress.h"
#include "panel/Lookups.h"
#include "sessions/SingleProductSession.h"
#include "ui/errors/InstallationErrorVo.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionUninstallManager"};

// Each document has an equal share, in whole numbers. With three documents, one finished and the
// second at 50, this gives 100 / 3 + 50 / 3, or 33 + 16 = 49. The count must not be zero.
int percentOfAll(int finished, int percentOfCurrent, int documents) {
    return finished * 100 / documents + percentOfCurrent / documents;
}

// Places the removal of an older version within its part of the parent's bar. For a start at 10,
// 20 percent per version, index 1 and a single document at 50, percentOfAll gives 150, and 10 + 20
// * 150 / 100 is 40.
int percentOnParentBar(const SingleProductSession& parent, int percentOfDocument, int documents) {
    return parent.removalStartPercent() + parent.removalPercentPerVersion() *
                                              percentOfAll(parent.olderVersionIndex, percentOfDocument, documents) /
                                              100;
}

void showProgress(SingleProductSession& session, int percentOfDocument) {
    if (!session.productData->uninstallRequested || session.uninstallState() != UninstallState::UNINSTALLING) return;
    if (percentOfDocument == 0) return;

    const int documents = session.uninstallData.documentCount();
    const auto parent = session.appUpdate ? getProductSessionById(session.parentSessionKey) : nullptr;
    // The current document already counts as taken, so one fewer is finished. The second of two at
    // 40 gives 50 + 20 = 70.
    const int overall = parent ? percentOnParentBar(*parent, percentOfDocument, documents)
                               : percentOfAll(session.uninstallData.documentsTaken() - 1, percentOfDocument, documents);
    if (overall >= 100) return;
    // The new value is stored even when it is lower. After 60, a 40 is not shown but becomes the
    // mark, so a following 45 is shown.
    if (overall < std::exchange(session.lastUninstallPercent, overall)) {
        return log.warn("Reverse progress received. Ignoring.");
    }

    if (!session.appUpdate) {
        session.productData->setUninstallProgressPercent(overall);
    } else if (parent) {
        // The header is left out here because the next call sets it, with the removing activity.
        parent->productData->setProgressPercent(overall, /*cancelEnabled=*/false, /*updateHeader=*/false);
        parent->productData->updateHeaderBar(HeaderBarActivity::Removing, overall);
    }
}

void handleDocumentEnd(SingleProductSession& session, const InstallerProgress& result) {
    if (result.isRemovalDone()) {
        session.setUninstallState(UninstallState::START_UNINSTALL);
        return sendNotification(kExecuteProductUninstallWorkflow, session);
    }
    // An older version that cannot be removed does not spoil the installation of the new one, but it is reported.
    session.uninstallAborted = result.exitCode == InstallerExitCode::Aborted;
    if (!session.uninstallAborted && session.appUpdate) {
        session.olderVersionRemovalFailed = true;
        InstallationErrorVo(session).initFromUninstallErrorXml(result.text);
    }
    // A failed removal that belongs to no update passes this by and stays in UNINSTALLING, the
    // state in which the user's retry or cancel can still act on it.
    if (session.uninstallAborted || session.appUpdate) {
        session.setUninstallState(UninstallState::UNINSTALL_COMPLETE);
        return sendNotification(kEndUninstallWorkflow, session);
    }
    sendNotification(kReleaseDeploymentLock, session);
    sendNotification(kProductInstallErrorHandle, result.text);
    moduleManager().container.enableQuit();
    moduleManager().container.enableSignOut();
}

}  // namespace

void handleProductUninstallProgress(const std::string& text) {
    const std::optional<InstallerProgress> progress = InstallerProgress::parse(text);
    if (!progress) return log.error("Failed to init parser with xml from Native.");
    const auto session = getProductSessionById(progress->sessionKey);
    if (!session) return log.error("recieved NULL in handleProductUninstallProgress");

    if (progress->isComplete) return handleDocumentEnd(*session, *progress);
    showProgress(*session, progress->percent);
}

}  // namespace orvane::Pellworth
