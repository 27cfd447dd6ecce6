#include "ui/commands/InstallationCompleteNotificationCommand.h"

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/ScreenInfoProxy.h"
#include "panel/ProductWorkflows.h"
#include "ui/InstallationCompleteRequest.h"
#include "ui/Notifications.h"
#include "ui/desktop/DesktopNotification.h"
#include "ui/desktop/NotificationPayloads.h"
#include "ui/desktop/TrayError.h"
#include "ui/popups/PopupParts.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"InstallationCompleteNotificationCommand"};

std::string getIconPath(const ProductDefinition& definition) {
    const IconSize size = screenInfo().isHighDpi ? IconSize::Other : IconSize::Size24;
    const std::string cached = globalData().icons.findIconPath(size, definition.code, definition.version);
    return cached.empty() ? definition.iconPath : cached;
}

std::string buildPayload(const ProductSessionData& product) {
    const ProductDefinition& definition = *product.definition;
    return writeInstallCompletePayloadXml({
        .product = {definition.displayName, product.key, getIconPath(definition)},
        .launchPath = product.launchPath,
        .version = definition.version,
        .prodInfoURL = definition.productInfoPage,
        .prodTutorialURL = definition.tutorialsPage,
        .productLanguage = product.chosenLanguage(),
        .willLaunch = launchesAfterInstall(product),
    });
}

/// Marks the announcement that offered the product as acted on, and returns the sub-type that suits what was done.
std::string completeAnnouncement(const InstallationCompleteRequest& request) {
    ProductSessionData& product = *request.product;
    const bool patched = !request.fromProductSession && product.installState == InstallState::UpdateAvailable;
    if (patched || product.replacesInstalledVersion) {
        sendNotification(kSendUpdateComplete, product);
        return "UPDATE_INSTALL_NOTIFICATIONS";
    }
    if (product.updatesInstalledVersion) sendNotification(kSendAppUpdateComplete, product);
    return "APP_INSTALL_NOTIFICATIONS";
}

}  // namespace

InstallationCompleteNotificationCommand::InstallationCompleteNotificationCommand()
    : BaseCommand(kInstallationComplete) {}

void InstallationCompleteNotificationCommand::execute(const Notification& notification) {
    const auto* const request = notification.optionalBody<InstallationCompleteRequest>();
    if (globalSession().globalPreferences.showOSNotification != "1" || request == nullptr) return;
    if (!request->product) return log.warn("Invalid product session...");

    const ProductSessionData& product = *request->product;
    if (product.isHiddenProduct()) return;
    if (product.isUpdateOperation && request->notificationType == "UPDATE_FAIL_NOTIFICATIONS") {
        return showErrorInTray(localized("$$$/ZELM/Tarnwick/AutoUpdate/SingleUpdateFailMessage", product));
    }

    DesktopNotification finished{.subType = request->notificationType, .payload = buildPayload(product)};
    if (finished.subType.empty()) finished.subType = completeAnnouncement(*request);
    DesktopNotificationSender::postNotification(finished);
}

}  // namespace orvane::Pellworth
