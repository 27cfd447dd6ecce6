#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace orvane::Pellworth {

/// One argument of a log line: a text, a whole number (flags and enums included) or a real number.
struct LogArgument {
    enum class Kind { Text, Integer, Real };

    template <typename T>
    static constexpr Kind kKindOf = std::integral<T> || std::is_enum_v<T> ? Kind::Integer
                                    : std::floating_point<T>              ? Kind::Real
                                                                          : Kind::Text;

    template <typename T>
    explicit LogArgument(const T& value) : kind(kKindOf<T>) {
        if constexpr (kKindOf<T> == Kind::Integer) {
            integer = static_cast<std::int64_t>(value);
        } else if constexpr (kKindOf<T> == Kind::Real) {
            real = value;
        } else {
            text = value;
        }
    }

    Kind kind;
    std::string_view text;
    std::int64_t integer = 0;
    double real = 0;
};

/// Declared only: a log format that reaches it does not compile.
void logFormatDoesNotMatchItsArguments();

/// A printf format that is checked against its arguments' types at compile time. Length modifiers do not matter.
template <typename... Args>
class LogFormat {
public:
    consteval LogFormat(const char* text) : text_(text) {  // NOLINT(google-explicit-constructor)
        if (!matchesArguments()) logFormatDoesNotMatchItsArguments();
    }

    std::string_view text() const { return text_; }

private:
    using Kind = LogArgument::Kind;

    static consteval std::string_view conversionsFor(Kind kind) {
        return kind == Kind::Text ? "s" : kind == Kind::Integer ? "diuxX" : "feg";
    }

    consteval bool matchesArguments() const {
        constexpr std::array<Kind, sizeof...(Args)> kinds{LogArgument::kKindOf<Args>...};
        auto kind = kinds.begin();
        for (size_t at = text_.find('%'); at != std::string_view::npos; at = text_.find('%', at + 1)) {
            at = text_.find_first_not_of("-+#.0123456789hlz", at + 1);
            if (at == std::string_view::npos) return false;
            if (text_[at] == '%') continue;
            if (kind == kinds.end() || conversionsFor(*kind).find(text_[at]) == std::string_view::npos) return false;
            ++kind;
        }
        return kind == kinds.end();
    }

    std::string_view text_;
};

}  // namespace orvane::Pellworth
