#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

class ProcessMessageManager;

struct ElevationOptions {
    /// The user may be asked for the rights.
    bool shouldShowPrompt = true;
    /// The rights must not come from the self-service installer.
    bool ignoreSelfService = false;
};

/// Asks the container's elevation extension for processes with raised rights. A reply is an "output" document with a
/// "result" and, after a failure, an "errorType"; it is no document when the extension is silent.
class ElevationClient {
public:
    explicit ElevationClient(const ProcessMessageManager& manager) : manager_(manager) {}

    /// Does not wait for the process to end.
    XMLParser requestCreateProcess(std::string_view executable, const std::vector<std::string>& arguments,
                                   ElevationOptions options) const;
    XMLParser requestLaunchHelper(ElevationOptions options = {}) const;
    bool requestIsServiceRunning() const;

    static bool succeeded(const XMLParser& reply) { return reply.text("/output/result") == "success"; }

private:
    XMLParser send(std::string_view message, std::string_view body) const;

    const ProcessMessageManager& manager_;
};

}  // namespace orvane::Pellworth
