#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// A text that is localised at start-up.
struct BuiltInString {
    /// Most texts are part of the one large start-up request and end up in the string table.
    enum class Use { RequestAndTable, RequestOnly, TableOnly };

    /// "name=English default", or only a name.
    std::string_view text;
    Use use = Use::RequestAndTable;
    bool prefixed = true;

    std::string_view name() const;
    /// What the container is asked for.
    std::string entryText() const;
};

/// In the order of the start-up request.
std::span<const BuiltInString> builtInStrings();

}  // namespace orvane::Pellworth
