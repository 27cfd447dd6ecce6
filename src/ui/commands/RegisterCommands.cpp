#include "ui/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "ui/commands/GlobalErrorHandlers.h"
#include "ui/commands/NetworkProxyRelatedCommand.h"
#include "ui/commands/PreferenceCommands.h"

namespace orvane::Pellworth {

void ui::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<LoadPreferencesForCurrentUserCommand>();
    facade.registerCommand<ShowPreferencesCommand>();
    facade.registerCommand<PrefSaveNotificationCommand>();
    facade.registerCommand<PrefBrowseNotificationCommand>();
    facade.registerCommand<PrefCancelNotificationCommand>();
    facade.registerCommand<NetworkProxyRelatedCommand>();

    facade.registerCommand<GlobalErrorRetryHandler>();
    facade.registerCommand<GlobalErrorHandler>();
    facade.registerCommand<DownloadErrorHandler>();
}

}  // namespace orvane::Pellworth
