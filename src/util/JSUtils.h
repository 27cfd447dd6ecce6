#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvane::Pellworth::JSUtils {

/// Calls one function of a downloaded script and gives the text that it returns. The script reaches nothing outside
/// its engine and runs under limits of time, stack and memory; a throw, a hit limit or another kind of result fails.
[[nodiscard]] std::optional<std::string> executeScriptFunction(const std::string& script,
                                                               const std::string& functionName,
                                                               const std::vector<std::string>& arguments);

}  // namespace orvane::Pellworth::JSUtils
