#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/tracker/RecommendingProductsInfo.h"
#include "catalog/tracker/UpdatesInfo.h"

namespace orvane::Pellworth {

class XMLNodePtr;

/// The updates of the last update tracker and the channels that recommend them. Every walk of the tracker replaces
/// the records, so others keep their ids, not their addresses.
class UpdatesInfoContainer {
public:
    /// Forgets the updates and channels; the tracker text stays.
    void clear();
    /// Files the update of one `UpdateRef` element, if it is on offer, in place of an earlier one with its id.
    void addUpdateRef(const XMLNodePtr& updateRef);

    const UpdatesInfo* findUpdate(const std::string& refId) const;
    const RecommendingProductsInfo* findChannel(const std::string& channelId) const;
    /// The ids of the channels that apply to any of these installer codes.
    std::set<std::string> getChannelIdsFor(const std::vector<std::string>& productCodes) const;

    const std::map<std::string, UpdatesInfo>& updatesByRefId() const { return updatesByRefId_; }
    const std::map<std::string, RecommendingProductsInfo>& channelsById() const { return channelsById_; }

    std::string trackerXml;

private:
    void linkRecommendingChannels(const UpdatesInfo& update);
    bool addChannel(const std::string& channelId);

    std::map<std::string, UpdatesInfo> updatesByRefId_;
    std::map<std::string, RecommendingProductsInfo> channelsById_;
    std::map<std::string, std::vector<std::string>> channelIdsByProductCode_;
};

}  // namespace orvane::Pellworth
