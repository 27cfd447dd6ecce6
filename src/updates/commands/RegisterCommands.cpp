#include "updates/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "updates/commands/AutoUpdateCommand.h"
#include "updates/commands/CheckForVPKUpdateCommand.h"
#include "updates/commands/PopulateUpdaterPrefs.h"
#include "updates/commands/ReadUpdatesPreferenceCommand.h"
#include "updates/commands/TriggerVPKUpdateCommand.h"
#include "updates/commands/UpdatesRelatedCommand.h"
#include "updates/commands/session/HandleUpdateSessionNativeData.h"
#include "updates/commands/session/InitUpdateSessionCommand.h"
#include "updates/commands/session/UpdateDownloadCommands.h"
#include "updates/commands/session/UpdateErrorHandlingCommands.h"
#include "updates/commands/session/UpdateInstallCommands.h"
#include "updates/commands/session/UpdateSessionMiscCommands.h"
#include "updates/commands/session/UpdateSessionStateManager.h"
#include "updates/commands/session/UpdateSessionStateWorker.h"
#include "updates/commands/updateall/UpdateAllCommand.h"

namespace orvane::Pellworth {

void updates::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<CheckForVPKUpdateCommand>();
    facade.registerCommand<PopulateUpdaterPrefs>();
    facade.registerCommand<TriggerVPKUpdateCommand>();
    facade.registerCommand<AutoUpdateCommand>();
    facade.registerCommand<UpdateAllCommand>();
    facade.registerCommand<UpdatesRelatedCommand>();
    facade.registerCommand<ReadUpdatesPreferenceCommand>();

    facade.registerCommand<InitUpdateSessionCommand>();
    facade.registerCommand<UpdateSessionStateManager>();
    facade.registerCommand<UpdateSessionStateWorker>();
    facade.registerCommand<UpdateSessionMiscCommands>();
    facade.registerCommand<UpdateDownloadCommands>();
    facade.registerCommand<UpdateInstallCommands>();
    facade.registerCommand<UpdateErrorHandlingCommands>();
    facade.registerCommand<HandleUpdateSessionNativeData>();
}

}  // namespace orvane::Pellworth
