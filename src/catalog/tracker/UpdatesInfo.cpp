#include "catalog/tracker/UpdatesInfo.h"

#include "core/GlobalSessionProxy.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"UpdatesInfo"};

bool isOnOffer(const XMLNodePtr& updateRef, const std::string& refId) {
    if (refId.empty()) {
        log.warn("No RefId specified in WBUTracker for the update");
    } else if (updateRef.attribute("Hide") == "1") {
        log.warn("RefID : %s is set to hide in WBUTracker", refId);
    } else if (updateRef.attribute("WaitingForNewChannel") == "1") {
        log.warn("%s has WaitingForNewChannel attribute set in tracker xml. Quitting processing of this update.",
                 refId);
    } else if (updateRef.attribute("WaitingForProductEvent") == "1") {
        log.warn("%s  has WaitingForProductEvent attribute set in tracker xml. Quitting processing of this update.",
                 refId);
    } else {
        return true;
    }
    return false;
}

}  // namespace

bool UpdatesInfo::initFromUpdateRef(const XMLNodePtr& updateRef) {
    refId = updateRef.attribute("RefID");
    if (!isOnOffer(updateRef, refId)) return false;

    const std::string locale = globalSession().getLocale();
    displayName = readLocalizedNodeText(updateRef.child("DisplayName"), locale);
    description = readLocalizedNodeText(updateRef.child("Description"), locale);
    if (displayName.empty() || description.empty()) {
        log.warn("Could not fetch name and description for update %s", refId);
        return false;
    }

    for (const std::string& size : updateRef.stringValueListForXQuery("InstallFiles/File/Size")) {
        installSize += StringUtils::stringToUInt64(size);
    }
    needsReboot = updateRef.text(".//NeedsReboot") == "1";
    for (const XMLNodePtr& recommendation : updateRef.getNodeListForXQuery("RecommendationList/Recommendation")) {
        std::string channelId = recommendation.childText("ChannelID");
        if (!channelId.empty()) recommendingChannels.insert(std::move(channelId));
    }
    return true;
}

std::string readLocalizedNodeText(const XMLNodePtr& element, std::string_view locale) {
    std::string text = element.childText(locale);
    return text.empty() ? element.childText(element.attribute("default")) : text;
}

}  // namespace orvane::Pellworth
