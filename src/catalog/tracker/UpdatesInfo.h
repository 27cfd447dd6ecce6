#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

class XMLNodePtr;

/// One update that the update tracker offers.
struct UpdatesInfo {
    /// Reads an `UpdateRef` element. False when the update is hidden, waiting or incomplete.
    bool initFromUpdateRef(const XMLNodePtr& updateRef);

    std::string refId;
    std::string displayName;
    std::string description;
    std::uint64_t installSize = 0;
    bool needsReboot = false;
    std::set<std::string> recommendingChannels;  ///< channel ids
};

/// The text of the child named like the locale, else of the child that the element's `default` attribute names.
std::string readLocalizedNodeText(const XMLNodePtr& element, std::string_view locale);

}  // namespace orvane::Pellworth
