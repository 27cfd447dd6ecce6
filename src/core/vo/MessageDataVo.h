#pragma once

#include <string>

namespace orvane::Pellworth {

/// A host message as the body of a notification. Commands that forward a document set `xmlData` alone.
struct MessageDataVo {
    std::string messageName;
    std::string xmlData;
    std::string sourceID;
    std::string sourceVersion;
    std::string sourceInstanceID;
    bool isMsgExternal = false;
};

}  // namespace orvane::Pellworth
