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

/// The key with the built-in English text of its name, with or without the prefix, when it carries no default text of
/// its own and the module has one.
std::string withBuiltInDefault(std::string_view key);

}  // namespace orvane::Pellworth
