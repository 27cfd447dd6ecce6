#pragma once

#include <string>
#include <vector>

namespace orvane::Pellworth::platform {

struct ScriptResult {
    enum class Outcome {
        Text,
        /// The function threw, is missing, or returned something else.
        NotText,
        DoesNotCompile,
        /// The script ran out of time, stack or memory.
        LimitHit,
    };

    Outcome outcome = Outcome::LimitHit;
    /// What the function returned, or why the script does not compile.
    std::string text;
};

/// Runs the script in a bare engine of its own, which reaches no file, network or process, and calls one function.
ScriptResult runScriptFunction(const std::string& script, const std::string& functionName,
                               const std::vector<std::string>& arguments);

}  // namespace orvane::Pellworth::platform
