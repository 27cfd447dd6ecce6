#include "core/commands/load/ResetAllDataCommand.h"

#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "installer/VostrelIL.h"
#include "panel/PreferenceStore.h"
#include "panel/StatusMessages.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "updates/AllUpdateSessionsProxy.h"

namespace orvane::Pellworth {
namespace {

/// An uninstallation that a sign-out has aborted leaves its native session open, and that holds the deployment lock.
void closeNativeSessions(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) VostrelIL::getInstance().closeSessionSync(key);
}

}  // namespace

ResetAllDataCommand::ResetAllDataCommand() : BaseCommand(kResetAllData) {}

void ResetAllDataCommand::execute(const Notification&) {
    // The sends below give up the lock, and a shut-down that begins meanwhile must outlive the reset.
    const bool wasShuttingDown = globalData().shuttingDown;
    sendProductsInfoToUI(/*panelLoading=*/false);
    setPreferencesEnabled(false);

    // The sessions go before their products: the container may ask about them during any send below.
    const std::vector<std::string> productKeys = productSessions().getSessionKeys();
    const std::vector<std::string> updateKeys = updateSessions().getSessionKeys();
    productSessions().resetAllSessions();
    updateSessions().resetAllSessions();
    closeNativeSessions(productKeys);
    closeNativeSessions(updateKeys);
    allSessions().endUpdateAllRuns();
    conflictingProcessSessions().endAllChecks();

    globalSession().resetCatalogue();
    const bool shutDownBegun = !wasShuttingDown && globalData().shuttingDown;
    globalData().reset();
    globalData().shuttingDown = shutDownBegun;
    commandLine().removeWorkflowId();
}

}  // namespace orvane::Pellworth
