#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::Pellworth::platform {

/// Ways to authenticate with a proxy, as bits.
enum class AuthScheme : unsigned { None = 0, Basic = 1, Ntlm = 2, Passport = 4, Digest = 8, Negotiate = 16 };

struct ProxyLogin {
    AuthScheme scheme = AuthScheme::None;
    std::string userName;
    std::string password;
};

/// One HTTP request. Certificates are always verified, against those that the machine trusts.
struct HttpTransfer {
    bool secure = false;
    std::string host;
    int port = 0;
    std::string path;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    /// "host:port", or empty to connect directly. When absent, the environment decides.
    std::optional<std::string> proxy;
    std::optional<ProxyLogin> proxyLogin;
    /// For the whole transfer.
    std::chrono::milliseconds timeout{};
    /// The longest silence of the server; zero for no limit of its own.
    std::chrono::seconds receiveTimeout{};
    /// A longer body ends the transfer with HttpError::TooLarge, and none of it is kept.
    std::size_t maxBodyBytes = std::numeric_limits<std::size_t>::max();
};

enum class HttpError {
    None,
    Cancelled,
    TimedOut,
    SetupFailed,
    InvalidUrl,
    NameNotResolved,
    Connection,
    SecureChannel,
    OutOfMemory,
    TooLarge,
    Other,
};

struct HttpOutcome {
    HttpError error = HttpError::None;
    /// The transport's own words for the error.
    std::string errorText;
    /// The server's status, or that of a proxy that refused to pass the request on; -1 when there is none.
    int status = -1;
    /// The last answer's header lines, as received.
    std::string rawHeaders;
    std::string body;
    /// The AuthScheme bits that a proxy offered.
    unsigned offeredProxySchemes = 0;
    /// The common name of the authority at the end of the server's certificate chain.
    std::string rootAuthority;
};

/// Keeps libcurl, and the TLS library beneath it, initialised while it lives. Each transfer holds one, so that the
/// module can be unloaded between any two.
class HttpLibrary {
public:
    HttpLibrary();
    HttpLibrary(const HttpLibrary&) = delete;
    HttpLibrary& operator=(const HttpLibrary&) = delete;
    ~HttpLibrary();
};

/// Runs the transfer on the calling thread. Nothing of it lives on after the return.
HttpOutcome perform(const HttpTransfer& transfer, const std::atomic<bool>& cancelled);

/// The text as a value in an address: every byte but letters, digits and "-._~" is written as "%XX".
std::string percentEncode(const std::string& text);

}  // namespace orvane::Pellworth::platform
