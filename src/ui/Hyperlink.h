#pragma once

#include <string>

namespace orvane::Pellworth {

enum class LinkType { File = 0, Url = 1 };

/// A link shown with an error or a pop-up.
struct Hyperlink {
    LinkType type = LinkType::Url;
    /// In an error object, the id of a localised text.
    std::string text;
    /// The kind of `text`; pop-ups set "text".
    std::string textType;
    /// An address, the id of a localised text that holds one, or a file path.
    std::string target;
};

/// The word by which the user interface knows a link type.
constexpr const char* linkTypeName(LinkType type) {
    return type == LinkType::File ? "file" : "URL";
}

}  // namespace orvane::Pellworth
