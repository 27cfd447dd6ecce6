#pragma once

#include <string>
#include <vector>

#include "sandbox/container/Transcript.h"

/// What the module reports to the container's analytics and desktop-notification extensions.
namespace sandbox {

/// A parameter of an analytics event; empty when it is absent.
inline std::string eventParam(const Message& event, const std::string& name) {
    return event.document()
        .getNodeForXQuery("/event/eventParamData")
        .childWithAttribute("eventParam", "name", name)
        .text();
}

inline Match zvnEvent(const std::string& eventCode) {
    return Match("zelm.analytics.zvn.sendEvent").with("/event/eventCode", eventCode);
}

inline Match ingestEvent(const std::string& type, const std::string& subtype) {
    return Match("zelm.analytics.ingest.sendEvent")
        .with("//eventParam[@name='event.type']", type)
        .with("//eventParam[@name='event.subtype']", subtype);
}

/// The codes of the ZVN events about a product, apart from its progress and the nameless one that ends a run.
inline std::vector<std::string> zvnCodesOf(const Transcript& transcript, const std::string& productCode) {
    std::vector<std::string> codes;
    const Match aboutProduct = Match("zelm.analytics.zvn.sendEvent").with("//*[@name='Product_ID']", productCode);
    for (const Entry& event : transcript.all(aboutProduct)) {
        const std::string code = event.text("/event/eventCode");
        if (!code.empty() && !code.ends_with("_PERCENT")) codes.push_back(code);
    }
    return codes;
}

inline XMLParser payloadOf(const Message& notification) {
    return XMLParser::fromString(notification.text("//payload"));
}

/// A desktop notification about the product with this key.
inline Match desktopNotification(const std::string& subType, const std::string& state, const std::string& key) {
    return Match("zelm.notifications")
        .with("//sub-type", subType)
        .where(state + " for " + key, [=](const Message& sent) {
            const XMLParser payload = payloadOf(sent);
            return sent.text("//state") == state &&
                   (payload.text("//updateContext") == key || payload.text("//@iconId") == key);
        });
}

}  // namespace sandbox
