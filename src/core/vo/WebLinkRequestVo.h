#pragma once

#include <string>

namespace orvane::Pellworth {

/// A request to open a web page through the container, signed in as the user. Never log it: it holds a password.
struct WebLinkRequestVo {
    std::string clientId;
    std::string redirectURI;
    std::string scope;
    std::string responseType;
    std::string proxyUserName;
    std::string proxyPassword;
    std::string errorHandlingEnabled;
};

}  // namespace orvane::Pellworth
