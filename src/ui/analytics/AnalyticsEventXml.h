#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The event document of the two analytics channels.
namespace orvane::Pellworth {

/// The name and the value of a parameter.
using WStringPair = std::pair<std::string, std::string>;

/// The parameters of one document in the order of their adding. A name may occur twice.
class EventParams {
public:
    EventParams& add(std::string_view name, std::string_view value);
    EventParams& addUnlessEmpty(std::string_view name, std::string_view value);

    const std::vector<WStringPair>& list() const { return list_; }

private:
    std::vector<WStringPair> list_;
};

struct ZvnEvent {
    std::string eventCode;
    std::string eventSubCode;
    EventParams params;
};

struct IngestEvent {
    EventParams params;
};

std::string writeZvnEventXml(const ZvnEvent& event);
std::string writeIngestEventXml(const IngestEvent& event);

inline bool isOneOf(std::string_view eventCode, std::initializer_list<std::string_view> codes) {
    return std::ranges::find(codes, eventCode) != codes.end();
}

}  // namespace orvane::Pellworth
