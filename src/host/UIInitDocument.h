#pragma once

#include <string>

namespace orvane::Pellworth {

class LocalizedStringTable;

/// The "INIT" document: the feature flags, the settings and every label that the user interface needs before the
/// first product arrives.
std::string buildUIInitData(const LocalizedStringTable& strings);

}  // namespace orvane::Pellworth
