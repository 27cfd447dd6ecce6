#pragma once

#include <string_view>

namespace orvane::Pellworth {

/// 1 when `a` is the greater version, -1 when it is the smaller, else 0. Compares number by number; when all common
/// numbers agree the longer version is the greater, so "1.0" is above "1". An empty or unreadable number counts as 0.
int compareVersions(std::string_view a, std::string_view b);

}  // namespace orvane::Pellworth
