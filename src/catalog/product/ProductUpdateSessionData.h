#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvane::Pellworth {

struct RecommendingProductsInfo;

/// The update side of one product: the tracker's channels that apply to it and the updates that they bring.
class ProductUpdateSessionData {
public:
    /// Makes this the record of a stand-alone patch, which has this one channel.
    void setStandAloneChannel(const RecommendingProductsInfo& channel);
    /// Finds afresh the ordinary channels that apply to the installer codes, and includes their updates.
    void collectChannelsForProduct(const std::vector<std::string>& productCodes);
    /// Includes only the updates of those known channels that apply to the installer codes.
    void selectApplicableChannels(const std::vector<std::string>& productCodes);
    /// Forgets the channels and updates. A needed reboot stays needed.
    void reset();

    std::size_t includedUpdateCount() const { return includedUpdates.size(); }
    std::string getFirstRecommendingChannelId() const;
    /// One "name: description" line for each included update.
    std::vector<std::string> getIncludedUpdatesInfo() const;
    void logIncludedUpdates(const std::string& productCode) const;

    std::map<std::string, std::string> includedUpdates;  ///< RefID to the id of the channel that brought it first
    std::vector<std::string> recommendingChannels;       ///< channel ids
    bool rebootRequired = false;

private:
    void includeChannelUpdates(const RecommendingProductsInfo& channel);
};

}  // namespace orvane::Pellworth
