#pragma once

#include <set>
#include <string>
#include <vector>

namespace orvane::Pellworth {

/// One updater channel: the updates that it recommends and the products that it applies to.
struct RecommendingProductsInfo {
    enum class Kind {
        Ordinary = 1,         ///< its updates are shown on the rows of the products that it applies to
        StandAlonePatch = 2,  ///< its updates get a row of their own
    };

    /// Asks the interface layer which products the channel applies to. False when the channel is of no use.
    bool init(const std::string& id);
    bool appliesToAny(const std::vector<std::string>& productCodes) const;

    Kind kind = Kind::Ordinary;
    std::string channelId;
    std::string payloadDisplayName;
    std::set<std::string> applicableCodes;
    std::set<std::string> refIds;

private:
    void parseApplicableCodes(const std::string& reply);
};

}  // namespace orvane::Pellworth
