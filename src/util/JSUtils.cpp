#include "util/JSUtils.h"

#include "platform/Script.h"
#include "util/Log.h"

namespace orvane::Pellworth::JSUtils {
namespace {

constexpr Logger log = Logger::utility("JSUtils");

}  // namespace

std::optional<std::string> executeScriptFunction(const std::string& script, const std::string& functionName,
                                                 const std::vector<std::string>& arguments) {
    using enum platform::ScriptResult::Outcome;
    platform::ScriptResult result = platform::runScriptFunction(script, functionName, arguments);
    switch (result.outcome) {
        case Text: return std::move(result.text);
        case NotText: log.error("Output of the script is not a String."); break;
        case DoesNotCompile: log.error("Could not get Function ID from Script Object. Error %s", result.text); break;
        case LimitHit: log.error("Exception occured while executing the script."); break;
    }
    return std::nullopt;
}

}  // namespace orvane::Pellworth::JSUtils
