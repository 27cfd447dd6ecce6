#include "ui/commands/RegisterCommands.h"

#include "framework/FacadeWrapper.h"
#include "ui/commands/AvailableUpdatesCommands.h"
#include "ui/commands/GlobalErrorHandlers.h"
#include "ui/commands/InstallationCompleteNotificationCommand.h"
#include "ui/commands/NetworkProxyRelatedCommand.h"
#include "ui/commands/PopupManager.h"
#include "ui/commands/PreferenceCommands.h"
#include "ui/commands/ProductSessionUIEventsHandler.h"
#include "ui/commands/SendAnalyticsCommand.h"

namespace orvane::Pellworth {

void ui::registerCommands(FacadeWrapper& facade) {
    facade.registerCommand<ProductSessionUIEventsHandler>();
    facade.registerCommand<PopupManager>();

    facade.registerCommand<LoadPreferencesForCurrentUserCommand>();
    facade.registerCommand<ShowPreferencesCommand>();
    facade.registerCommand<PrefSaveNotificationCommand>();
    facade.registerCommand<PrefBrowseNotificationCommand>();
    facade.registerCommand<PrefCancelNotificationCommand>();
    facade.registerCommand<SendAvailableUpdatesNotificationCommand>();
    facade.registerCommand<handleUpdateIgnoreEvent>();
    facade.registerCommand<InstallationCompleteNotificationCommand>();
    facade.registerCommand<NetworkProxyRelatedCommand>();
    facade.registerCommand<SendAnalyticsCommand>();

    facade.registerCommand<GlobalErrorRetryHandler>();
    facade.registerCommand<GlobalErrorHandler>();
    facade.registerCommand<DownloadErrorHandler>();
}

}  // namespace orvane::Pellworth
