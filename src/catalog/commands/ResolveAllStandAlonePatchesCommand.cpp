#include "catalog/commands/ResolveAllStandAlonePatchesCommand.h"

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ResolveAllStandAlonePatchesCommand"};

}  // namespace

ResolveAllStandAlonePatchesCommand::ResolveAllStandAlonePatchesCommand() : BaseCommand(kResolveAllStandalonePatches) {}

void ResolveAllStandAlonePatchesCommand::execute(const Notification& /*notification*/) {
    const ProductsContainer& products = *globalSession().products;
    const std::vector<std::string> installedCodes = products.getAllInstalledProductCodes();
    for (const ProductPtr& patch : products.getAllStandAlonePatchProducts()) {
        if (patch->justInstalled) {
            log.warn("Product is still active. Will not be able to resolve the install lang for it.");
            continue;
        }
        patch->resetLanguageSelection();
        patch->resolveStandAlonePatch(installedCodes);
    }
}

}  // namespace orvane::Pellworth
