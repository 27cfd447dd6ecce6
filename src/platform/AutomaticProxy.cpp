#include "platform/AutomaticProxy.h"

#include <sstream>

#include "platform/FileDescriptor.h"
#include "platform/Process.h"

namespace orvane::Pellworth::platform {
namespace {

constexpr std::chrono::seconds kTimeout{30};

/// The first entry of the last line, which lists the routes in order of preference.
std::string firstRoute(const std::string& output) {
    std::istringstream lines(output);
    std::string last;
    for (std::string line; std::getline(lines, line);) last = line;
    return last.substr(0, last.find(' '));
}

}  // namespace

// libproxy takes the script's address only from its environment, which a library must not change under a threaded
// host, and it has no time limit. So it runs as its own tool, which also keeps the script out of this process.
AutomaticProxy findAutomaticProxy(const std::string& url, const std::string& scriptUrl) {
    const std::string source = scriptUrl.empty() ? "wpad://" : "pac+" + scriptUrl;
    const auto output = captureOutput({"proxy", url}, {"http_proxy=" + source, "_PX_DEBUG=1"}, kTimeout);
    if (!output) return {.error = lastError()};

    const std::string route = firstRoute(*output);
    if (route != "direct://" && route.find("://") != std::string::npos) return {.proxy = route};
    // It answers "direct" for a failure too; only its debugging lines tell whether a script has said so.
    if (output->find("Pacrunner returned") != std::string::npos) return {};
    return {.error = std::make_error_code(std::errc::no_message_available)};
}

}  // namespace orvane::Pellworth::platform
