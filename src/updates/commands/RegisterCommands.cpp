#include "updates/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "updates/commands/PopulateUpdaterPrefs.h"
#include "updates/commands/ReadUpdatesPreferenceCommand.h"
#include "updates/commands/UpdatesRelatedCommand.h"

namespace orvane::Pellworth {

void updates::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<PopulateUpdaterPrefs>();
    facade.registerCommand<UpdatesRelatedCommand>();
    facade.registerCommand<ReadUpdatesPreferenceCommand>();
}

}  // namespace orvane::Pellworth
