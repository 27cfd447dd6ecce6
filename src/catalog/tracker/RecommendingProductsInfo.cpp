#include "catalog/tracker/RecommendingProductsInfo.h"

#include <algorithm>

#include "core/GlobalSessionProxy.h"
#include "installer/VostrelIL.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"RecommendingProductsInfo"};

bool isSuppressed(const std::string& channelId) {
    const auto& enabledChannels = globalSession().updaterChannels;
    const auto entry = enabledChannels.find(channelId);
    return entry != enabledChannels.end() && !entry->second;
}

}  // namespace

bool RecommendingProductsInfo::init(const std::string& id) {
    if (isSuppressed(id)) {
        log.warn("updates preference says that channellID = %s is spressed", id);
        return false;
    }
    channelId = id;
    if (channelId == "ALL") {
        log.warn("recommending channel with type ALL is found");
        return false;
    }

    WqdArgs args;
    args.add("recommendingChannel", channelId)
        .add("tempPath", globalSession().sessionData.iconsSession.tempPath)
        .add("hiDPI", "true");
    const std::string reply = VostrelIL::getInstance().sendMessageSync("getApplicableOrvaneCodes", args);
    if (hasErrorResult(reply)) {
        log.error("Failed to get the applicable parent orvane codes for the recommending channel - %s", channelId);
        return false;
    }
    parseApplicableCodes(reply);
    return true;
}

void RecommendingProductsInfo::parseApplicableCodes(const std::string& reply) {
    log.debug("The native xml  for channel [ %s ] is %s", channelId, reply);
    const auto output = XMLParser::fromString(reply);
    const auto codes = output.stringValueListForXQuery("//topLevelOrvaneCodes/orvaneCode");
    applicableCodes.insert(codes.begin(), codes.end());
    payloadDisplayName = output.text("/output/payloadDisplayName");
    kind = output.text("/output/payloadType") == "standAlonePatch" ? Kind::StandAlonePatch : Kind::Ordinary;
}

bool RecommendingProductsInfo::appliesToAny(const std::vector<std::string>& productCodes) const {
    return std::ranges::any_of(productCodes,
                               [this](const std::string& code) { return applicableCodes.contains(code); });
}

}  // namespace orvane::Pellworth
