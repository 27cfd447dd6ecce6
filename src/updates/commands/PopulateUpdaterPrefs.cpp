#include "updates/commands/PopulateUpdaterPrefs.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "installer/VostrelIL.h"
#include "updates/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"PopulateUpdaterPrefs"};

std::vector<std::string> installedOrvaneCodes() {
    std::vector<std::string> codes;
    for (const auto& [code, versions] : globalSession().products->versionsByCode()) {
        for (const ProductPtr& product : versions) {
            if (!product->isInstalledOrUpdatable()) continue;
            codes.insert(codes.end(), product->installedProductCodes.begin(), product->installedProductCodes.end());
        }
    }
    return codes;
}

}  // namespace

PopulateUpdaterPrefs::PopulateUpdaterPrefs() : BaseCommand(kPopulateUpdaterPrefs) {}

void PopulateUpdaterPrefs::execute(const Notification& /*notification*/) {
    const VostrelIL& layer = VostrelIL::getInstance();
    std::vector<std::string> channelIds;
    for (const std::string& orvaneCode : installedOrvaneCodes()) {
        std::string channelId = layer.getRecommendingChannelForProduct(orvaneCode);
        if (!channelId.empty()) channelIds.push_back(std::move(channelId));
    }
    if (!layer.addKTRProductsInUpdaterPref(channelIds)) log.warn("addKTRProductsInUpdaterPref failed!");
}

}  // namespace orvane::Pellworth
