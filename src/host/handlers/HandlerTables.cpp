#include "host/handlers/HandlerTables.h"

#include <span>
#include <string_view>

#include "host/ErrorDialog.h"
#include "host/HostMessage.h"
#include "host/handlers/EventHandlers.h"
#include "host/handlers/QueryHandlers.h"
#include "ui/preferences/PreferencesView.h"
#include "util/BusinessLock.h"

namespace orvane::Pellworth {
namespace {

template <typename Argument>
struct HandlerEntry {
    std::string_view name;
    std::string (*handler)(const Argument&);
};

/// These need only the message's `xmlData`.
constexpr HandlerEntry<std::string> kPayloadHandlers[]{
    {"Init", onInit},
    {"ShowView", onShowView},
    {"SwitchViewMode", onSwitchViewMode},
    {"TrayNotificationclicked", onTrayNotificationClicked},
    {"UpdateUserProfile", onUpdateUserProfile},
    {"ShuttingDown", onShuttingDown},
    {"appShuttingDownMsgName", onShuttingDown},
    {"Relaunching", onRelaunching},

    {"canQuit", onCanQuit},
    {"canSelfUpdate", onCanSelfUpdate},
    {"pallidoLaunched", onPallidoLaunched},
    {"GetInstalledApps", onGetInstalledApps},
    {"GetProductInfo", onGetProductInfo},
    {"GetMenuList", onGetMenuList},

    {"vostrelPopup", onVostrelPopup},
    {"ErrorDialogCallbackHandler", onErrorDialogPrimary},
    {"ErrorDialogCallbackHandlerTertiary", onErrorDialogTertiary},
    {"ErrorDialogCallbackHandlerCancel", onErrorDialogCancel},
    {"ErrorDialogCallbackHandlerLink", onErrorDialogLink},
    {"OnPebrelErrorClose", onPebrelErrorClose},
    {"OnPebrelErrorCloseCancel", onPebrelErrorCloseCancel},
    {"ErrorDescriptionLinkClick", onErrorDescriptionLinkClick},
    {"ErrorHeaderLinkClick", onErrorHeaderLinkClick},

    {"GetPreferencesMetadata", handleGetPreferencesMetadata},
    {"CreatePrefsView", handleCreatePrefsView},
    {"ShowingPreferences", handleShowingPreferences},
    {"ShowFileOpenDialog_Response", handleShowFileOpenDialogResponse},
};

constexpr HandlerEntry<HostMessage> kMessageHandlers[]{
    {"OnUIQuit", onUIQuit},
    {"SigningOut", onSigningOut},
};

template <typename Argument>
std::optional<std::string> invoke(std::span<const HandlerEntry<Argument>> table, std::string_view name,
                                  const Argument& argument) {
    for (const HandlerEntry<Argument>& entry : table) {
        if (entry.name != name) continue;
        const BusinessLock::Hold locked;
        return entry.handler(argument);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> invokeHandler(const HostMessage& message) {
    if (auto answer = invoke<std::string>(kPayloadHandlers, message.message, message.xmlData)) return answer;
    return invoke<HostMessage>(kMessageHandlers, message.message, message);
}

}  // namespace orvane::Pellworth
