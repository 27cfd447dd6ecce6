#include "catalog/tracker/UpdatesInfoContainer.h"

namespace orvane::Pellworth {
namespace {

template <typename Value>
const Value* findIn(const std::map<std::string, Value>& map, const std::string& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

void UpdatesInfoContainer::clear() {
    updatesByRefId_.clear();
    channelsById_.clear();
    channelIdsByProductCode_.clear();
}

void UpdatesInfoContainer::addUpdateRef(const XMLNodePtr& updateRef) {
    UpdatesInfo update;
    if (!update.initFromUpdateRef(updateRef)) return;
    updatesByRefId_[update.refId] = update;
    linkRecommendingChannels(update);
}

void UpdatesInfoContainer::linkRecommendingChannels(const UpdatesInfo& update) {
    for (const std::string& channelId : update.recommendingChannels) {
        if (channelsById_.contains(channelId) || addChannel(channelId)) {
            channelsById_.at(channelId).refIds.insert(update.refId);
        }
    }
}

bool UpdatesInfoContainer::addChannel(const std::string& channelId) {
    RecommendingProductsInfo channel;
    if (!channel.init(channelId)) return false;
    for (const std::string& code : channel.applicableCodes) channelIdsByProductCode_[code].push_back(channelId);
    channelsById_.emplace(channelId, std::move(channel));
    return true;
}

const UpdatesInfo* UpdatesInfoContainer::findUpdate(const std::string& refId) const {
    return findIn(updatesByRefId_, refId);
}

const RecommendingProductsInfo* UpdatesInfoContainer::findChannel(const std::string& channelId) const {
    return findIn(channelsById_, channelId);
}

std::set<std::string> UpdatesInfoContainer::getChannelIdsFor(const std::vector<std::string>& productCodes) const {
    std::set<std::string> channelIds;
    for (const std::string& code : productCodes) {
        if (const auto* ids = findIn(channelIdsByProductCode_, code)) channelIds.insert(ids->begin(), ids->end());
    }
    return channelIds;
}

}  // namespace orvane::Pellworth
