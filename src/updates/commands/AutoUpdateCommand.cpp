#include "updates/commands/AutoUpdateCommand.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "updates/AutoUpdatePolicy.h"
#include "updates/Notifications.h"
#include "updates/UpdateAllRequest.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"AutoUpdateCommand"};

bool isHostValueTrue(std::string_view name) {
    return StringUtils::equalsIgnoringCase(moduleManager().sendToContainer(name), "true");
}

/// Components follow the application manager's own switch for updating itself.
bool mayUpdateComponents() {
    const bool switchedOn = isHostValueTrue("isAutoUpdatePrefOn");
    const bool forbidden = isHostValueTrue("isSelfUpdateDisabled");
    return (switchedOn || !commandLine().getValue("qxtInstallerWorkflowID").empty()) && !forbidden;
}

bool userAllowsUpdate(const std::string& code) {
    const ProdPreferences& preferences = globalSession().prodPreferences;
    return !preferences.hasAppPreference(code) ||
           (isAutoUpdateEnabled() && preferences.getAppPreference(code).autoUpdatePreference);
}

/// The next state of the load works the requests off.
void queueRequest(ProductSessionData& product, const char* action) {
    product.isUpdateOperation = true;
    globalSession().sessionData.inputDownloadRequests.push_back(
        {.qorCode = product.definition->code, .productVersion = product.definition->version, .action = action});
}

}  // namespace

AutoUpdateCommand::AutoUpdateCommand() : BaseCommand(kPerformAutoUpdatesAndInstalls) {}

void AutoUpdateCommand::execute(const Notification& /*notification*/) {
    if (moduleManager().isPanelHidden()) return;

    if (mayUpdateComponents()) {
        for (const ProductPtr& product : catalogProducts().getAutoUpdateProducts()) {
            if (userAllowsUpdate(product->definition->code)) queueRequest(*product, InputDownloadRequest::kUpdate);
        }
    }
    for (const ProductPtr& product : catalogProducts().getAutoInstallProducts()) {
        queueRequest(*product, InputDownloadRequest::kInstall);
    }

    if (!isAutoUpdateEnabled()) return log.info("Apps Auto Update feature is disabled.");
    sendNotification(kHandleUpdateAllCurrentVersions, UpdateAllOptionsVo{.automatic = true});
}

}  // namespace orvane::Pellworth
