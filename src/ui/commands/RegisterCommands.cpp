#include "ui/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "ui/commands/GlobalErrorHandlers.h"
#include "ui/commands/NetworkProxyRelatedCommand.h"
#include "ui/commands/PopupManager.h"
#include "ui/commands/PreferenceCommands.h"
#include "ui/commands/ProductSessionUIEventsHandler.h"

namespace orvane::Pellworth {

void ui::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<ProductSessionUIEventsHandler>();
    facade.registerCommand<PopupManager>();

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
