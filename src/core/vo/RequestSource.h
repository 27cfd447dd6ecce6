#pragma once

namespace orvane::Pellworth {

/// Who asked for an operation, in the words that travel in documents and analytics events.
namespace RequestSource {
inline constexpr const char* kPanel = "ZELM";
inline constexpr const char* kHomePanel = "QMHome";
}  // namespace RequestSource

}  // namespace orvane::Pellworth
