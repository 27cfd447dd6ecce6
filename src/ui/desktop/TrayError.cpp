#include "ui/desktop/TrayError.h"

#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"

namespace orvane::Pellworth {

void showErrorInTray(const std::string& message) {
    if (globalSession().globalPreferences.showOSNotification != "1") return;
    moduleManager().commandCenter.requestShowTrayNotification({.iconType = TrayNotificationData::Icon::Error,
                                                               .message = message,
                                                               .activityRequired = true,
                                                               .onActionMessage = "TrayNotificationclicked"});
}

}  // namespace orvane::Pellworth
