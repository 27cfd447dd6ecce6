#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <string>

namespace orvane::Pellworth {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequestInfo {
    /// The host name, optionally after "https://" or "http://".
    std::string server;
    /// Path and query, beginning with "/".
    std::string objectPath;
    std::string method;
    HttpHeaders headers;
    std::string body;
    /// The send waits this long and five seconds more.
    int timeoutSeconds = 0;
    /// 0 means 443. The connection is secure exactly when the port is 443.
    int port = 0;
    bool acceptGzip = false;
    /// Adds "rootCACertCN" to the headers of a successful secure answer.
    bool checkRootCA = false;
};

/// How a send ended. An HTTP status from 400 to 599 stands for itself.
enum class HttpResult : int {
    Success = 0,
    Cancelled = 1,
    TimedOut = 2,
    InvalidArguments = 4,
    SetupFailed = 5,
    ConnectionFailed = 68,
    SecureChannelFailed = 70,
    OtherError = 161,
    OutOfMemory = 162,
    InvalidUrl = 177,
    NameNotResolved = 178,
    ProxyAuthenticationRequired = 190,
    ProxyAuthenticationFailed = 191,
};

struct HttpResponse {
    HttpResult result = HttpResult::Success;
    /// -1 when no headers arrived.
    int status = -1;
    /// A value keeps the blank that follows the colon.
    HttpHeaders headers;
    std::string body;
};

/// The module's HTTP client. It finds the user's proxy for each send and answers its demand for credentials once.
class HTTPConnector {
public:
    /// Far beyond any document that the module reads. A longer body, or one that inflates to more, fails the send as
    /// a broken connection, and none of it is kept.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;

    /// Blocks, without the business lock, until the answer is whole, the time is up or the send is cancelled.
    HttpResponse HttpSend(const HttpRequestInfo& request);

    /// Refuses an empty user name. The credentials go to a proxy that asks for them, never to the server.
    bool setProxyCredentials(std::string userName, std::string password);

    /// Ends the send in progress. The one member that another thread may call.
    void cancel() { cancelled_ = true; }

private:
    std::string proxyUserName_;
    std::string proxyPassword_;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace orvane::Pellworth
