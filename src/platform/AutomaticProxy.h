#pragma once

#include <string>
#include <system_error>

namespace orvane::Pellworth::platform {

struct AutomaticProxy {
    /// Set when no script could be found or run.
    std::error_code error;
    /// Empty when the script asks for a direct connection.
    std::string proxy;
};

/// Asks a proxy configuration script about the address. Without `scriptUrl` the script is sought on the network.
AutomaticProxy findAutomaticProxy(const std::string& url, const std::string& scriptUrl);

}  // namespace orvane::Pellworth::platform
