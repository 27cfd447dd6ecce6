#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

/// One row of a table that classifies the types of a failure: the description and category that a type gets, and
/// what else it needs.
template <typename Extra>
struct ErrorRule {
    std::string_view errType;
    std::string_view errDesc;
    Extra extra{};
    ErrCategory category = ErrCategory::FatalWithRetry;
};

/// The first of `rules` for `errType`, or `fallback` when none is.
template <typename Rules, typename Rule>
const Rule& findErrorRule(const Rules& rules, std::string_view errType, const Rule& fallback) {
    const auto found = std::ranges::find(rules, errType, &Rule::errType);
    return found == std::ranges::end(rules) ? fallback : *found;
}

}  // namespace orvane::Pellworth
