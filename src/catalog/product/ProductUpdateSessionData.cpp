#include "catalog/product/ProductUpdateSessionData.h"

#include "catalog/tracker/UpdatesInfoContainer.h"
#include "core/GlobalSessionProxy.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUpdateSessionData"};
constexpr Logger moduleLog{"VostrelBL"};

const UpdatesInfoContainer& tracker() {
    return *globalSession().updatesInfo;
}

}  // namespace

void ProductUpdateSessionData::setStandAloneChannel(const RecommendingProductsInfo& channel) {
    reset();
    recommendingChannels.push_back(channel.channelId);
    log.info("Recommending Channel - %s is included in the standalone product list", channel.payloadDisplayName);
}

void ProductUpdateSessionData::collectChannelsForProduct(const std::vector<std::string>& productCodes) {
    reset();
    for (const std::string& channelId : tracker().getChannelIdsFor(productCodes)) {
        const RecommendingProductsInfo& channel = *tracker().findChannel(channelId);
        if (channel.kind == RecommendingProductsInfo::Kind::StandAlonePatch) continue;
        recommendingChannels.push_back(channelId);
        log.info("Recommending Channel - (%s) is included in the product (%s)", channelId, productCodes.front());
        includeChannelUpdates(channel);
    }
}

void ProductUpdateSessionData::selectApplicableChannels(const std::vector<std::string>& productCodes) {
    includedUpdates.clear();
    for (const std::string& channelId : recommendingChannels) {
        const RecommendingProductsInfo* channel = tracker().findChannel(channelId);
        if (channel != nullptr && channel->appliesToAny(productCodes)) includeChannelUpdates(*channel);
    }
}

void ProductUpdateSessionData::reset() {
    includedUpdates.clear();
    recommendingChannels.clear();
}

void ProductUpdateSessionData::includeChannelUpdates(const RecommendingProductsInfo& channel) {
    for (const std::string& refId : channel.refIds) {
        includedUpdates.try_emplace(refId, channel.channelId);
        const UpdatesInfo* update = tracker().findUpdate(refId);
        if (update != nullptr && update->needsReboot) rebootRequired = true;
    }
}

std::string ProductUpdateSessionData::getFirstRecommendingChannelId() const {
    return recommendingChannels.empty() ? std::string() : recommendingChannels.front();
}

std::vector<std::string> ProductUpdateSessionData::getIncludedUpdatesInfo() const {
    std::vector<std::string> lines;
    for (const auto& [refId, channelId] : includedUpdates) {
        if (const UpdatesInfo* update = tracker().findUpdate(refId)) {
            lines.push_back(update->displayName + ": " + update->description);
        } else {
            moduleLog.warn("Inside ProductUpdateSessionData::getIncludedUpdatesInfo. No Updateinfo found for %s refID",
                           refId);
        }
    }
    return lines;
}

void ProductUpdateSessionData::logIncludedUpdates(const std::string& productCode) const {
    std::string refIds;
    for (const auto& [refId, channelId] : includedUpdates) refIds += refId + ',';
    log.info("ProductUpdateSessionData::logIncludedUpdates .This product %s has updates refIDs %s", productCode,
             refIds);
}

}  // namespace orvane::Pellworth
