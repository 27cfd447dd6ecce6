#include "install/prompts/UninstallPreferencesDialog.h"

#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "install/prompts/Prompts.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"

namespace orvane::Pellworth {
namespace {

void proceedWithUninstall(SingleProductSession& session) {
    if (session.isQDSession()) return sendNotification(kExecuteQDProductStateMachine, session);
    session.setUninstallState(UninstallState::CHECK_FOR_CONFLICTING_PROCESS);
    sendNotification(kExecuteProductUninstallWorkflow, session);
}

void cancelUninstall(SingleProductSession& session) {
    if (session.isQDSession()) {
        moduleManager().container.enableQuit();
        return cancelRun(session);
    }
    session.setUninstallState(UninstallState::UNINSTALL_CANCEL_CLICKED);
    sendNotification(kEndUninstallWorkflow, session);
}

}  // namespace

void showAppPreferencesDialog(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    const auto popup = makePrompt(product, PopupType::UninstallPreferences, localized("AppPreferences", product),
                                  localized("AppPreferencesMessage"));
    popup->primaryButton =
        makeButton("KeepPreferences", PopupButtonKind::KeepPreferences, {kUninstallKeepPrefs, session});
    popup->secondaryButton =
        makeButton("removePreferences", PopupButtonKind::RemovePreferences, {kUninstallRemovePrefs, session});
    popup->tertiaryButton = makeButton("Cancel", PopupButtonKind::Cancel, {kUninstallCancel, session});
    sendNotification(kShowPopupDialog, *popup);
}

void handleUninstallPrefsAnswer(SingleProductSession& session, UninstallAnswer answer) {
    if (answer == UninstallAnswer::Cancel) return cancelUninstall(session);
    if (answer == UninstallAnswer::KeepPreferences) session.keepAppPreferences = true;
    proceedWithUninstall(session);
}

}  // namespace orvane::Pellworth
