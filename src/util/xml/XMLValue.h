#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// What an element or attribute is given as its value: a text, a whole number, or a flag ("true" or "false").
/// Only ever a parameter: it does not copy a text.
class XMLValue {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    XMLValue() = default;
    XMLValue(const char* text) : text_(text) {}
    XMLValue(std::string_view text) : text_(text) {}
    XMLValue(const std::string& text) : text_(text) {}
    XMLValue(std::same_as<bool> auto flag) : text_(flag ? "true" : "false") {}

    template <std::integral Number>
    requires(!std::same_as<Number, bool>) XMLValue(Number number) : digits_(std::to_string(number)) {}
    // NOLINTEND(google-explicit-constructor)

    std::string_view text() const { return digits_.empty() ? text_ : digits_; }

private:
    std::string_view text_;
    std::string digits_;
};

}  // namespace orvane::Pellworth
