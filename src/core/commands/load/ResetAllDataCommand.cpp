#include "core/commands/load/ResetAllDataCommand.h"

#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "panel/PreferenceStore.h"
#include "panel/StatusMessages.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "updates/AllUpdateSessionsProxy.h"

namespace orvane::Pellworth {

ResetAllDataCommand::ResetAllDataCommand() : BaseCommand(kResetAllData) {}

void ResetAllDataCommand::execute(const Notification&) {
    sendProductsInfoToUI(/*panelLoading=*/false);
    setPreferencesEnabled(false);

    // The sessions go before their products: the container may ask about them during any send below.
    productSessions().resetAllSessions();
    updateSessions().resetAllSessions();
    allSessions().endUpdateAllRuns();
    conflictingProcessSessions().destroySessionMap();

    globalSession().resetCatalogue();
    globalData().reset();
    commandLine().removeWorkflowId();
}

}  // namespace orvane::Pellworth
