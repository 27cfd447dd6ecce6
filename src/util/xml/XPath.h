#pragma once

namespace orvane::Pellworth {

/// An XPath 1.0 query. It can be made from a constant only, so outside text never enters a query: to find a node by
/// such text, use XMLNodePtr::child or XMLNodePtr::childWithAttribute, or walk a list.
class XPath {
public:
    consteval XPath(const char* text) : text_(text) {}  // NOLINT(google-explicit-constructor)

    constexpr const char* text() const { return text_; }

private:
    const char* text_;
};

}  // namespace orvane::Pellworth
