#include "util/ProcessUtils.h"

#include <filesystem>

#include "platform/Machine.h"
#include "platform/Process.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth::ProcessUtils {
namespace {

constexpr Logger log = Logger::utility("ProcessUtils");

std::error_code start(const std::vector<std::string>& command, const std::string& workingFolder) {
    const std::error_code error = platform::startDetached(command, workingFolder);
    if (error) log.error("CreateProcess failed! Error: %u", error.value());
    return error;
}

/// An address begins with a scheme, so the opener can take it neither for an option nor for a path.
bool isAddress(const std::string& text) {
    const std::string scheme = StringUtils::toLower(text.substr(0, text.find(':')));
    return scheme.size() > 1 && scheme.size() < text.size() && scheme[0] >= 'a' &&
           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos;
}

std::string withTrackingQuery(const std::string& url) {
    const char* separator = url.ends_with('?') ? "" : StringUtils::contains(url, "?") ? "&" : "?";
    return url + separator + "mv=product&mv2=zelm";
}

}  // namespace

std::error_code createProcess(const std::string& executable, const std::vector<std::string>& arguments) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::absolute(executable, error);
    if (error) return error;
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return start(command, program.parent_path());
}

bool openURLInBrowser(const std::string& url) {
    return isAddress(url) && !start({platform::machine().opener, withTrackingQuery(url)}, {});
}

}  // namespace orvane::Pellworth::ProcessUtils
