#include "util/http/HTTPConnector.h"

#include <algorithm>
#include <optional>

#include "platform/HttpTransfer.h"
#include "platform/Machine.h"
#include "util/BusinessLock.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/http/ProxyLookup.h"

namespace orvane::Pellworth {
namespace {

using platform::HttpError;
using platform::HttpOutcome;
using platform::HttpTransfer;

constexpr Logger log = Logger::utility("HTTPConnector");

constexpr int kSecurePort = 443;
constexpr std::chrono::seconds kTimeoutMargin{5};
constexpr int kFirstErrorStatus = 400;
constexpr int kProxyAuthenticationStatus = 407;
constexpr int kLastErrorStatus = 599;

constexpr std::string_view kSecretHeaders[]{"authorization", "proxy-authorization", "x-api-key"};

std::string describe(const HttpHeaders& headers) {
    std::string lines;
    for (const auto& [name, value] : headers) {
        if (std::ranges::count(kSecretHeaders, StringUtils::toLower(name)) > 0) continue;
        lines.append(name).append(" : ").append(value).append("\n");
    }
    return lines;
}

std::string urlOf(const HttpRequestInfo& request) {
    return request.server + (request.port != 0 ? ":" + std::to_string(request.port) : "") + request.objectPath;
}

void logRequest(const HttpRequestInfo& request) {
    log.info("Sending HTTP request message:\nMethod = %s\nURL = %s\nRequest headers:\n%sMessage body: %sTimeout: "
             "%d\nCompression: %s",
             request.method, urlOf(request), describe(request.headers), request.body, request.timeoutSeconds,
             request.acceptGzip ? "true" : "false");
}

void logResponse(const HttpRequestInfo& request, const HttpResponse& response) {
    log.info("Received HTTP response:\nURL = %s\nResponse code = %d\nResponse headers:\n%s", urlOf(request),
             response.status, describe(response.headers));
}

std::string hostOf(const std::string& server) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (server.starts_with(scheme)) return server.substr(scheme.size());
    }
    return server;
}

void addDefaultRequestHeaders(HttpTransfer& transfer, const HttpRequestInfo& request) {
    const auto add = [&](const std::string& name, const char* value) {
        const auto replaces = [&](const auto& own) { return StringUtils::equalsIgnoringCase(own.first, name); };
        if (std::ranges::none_of(request.headers, replaces)) transfer.headers.emplace_back(name, value);
    };
    add("User-Agent", "Quillmere");
    add("Content-Type", "text/xml; charset=utf-8");
    add("Connection", "close");
    if (request.acceptGzip) add("Accept-Encoding", "compress, gzip");
}

HttpTransfer prepare(const HttpRequestInfo& request) {
    const int port = request.port != 0 ? request.port : kSecurePort;
    const std::chrono::seconds timeout(std::max(request.timeoutSeconds, 0));
    HttpTransfer transfer{.secure = port == kSecurePort,
                          .host = hostOf(request.server),
                          .port = port,
                          .path = request.objectPath,
                          .method = request.method,
                          .timeout = timeout + kTimeoutMargin,
                          .receiveTimeout = timeout,
                          .maxBodyBytes = HTTPConnector::kMaxBodyBytes};
    if (request.method != "GET") transfer.body = request.body;
    addDefaultRequestHeaders(transfer, request);
    transfer.headers.insert(transfer.headers.end(), request.headers.begin(), request.headers.end());

    const std::string proxies = GetIEProxyInfo(request.server);
    if (platform::machine().proxy) transfer.proxy = proxies.substr(0, proxies.find_first_of("; "));
    return transfer;
}

HttpResult resultOfStatus(int status, bool credentialsSupplied) {
    if (status == kProxyAuthenticationStatus) {
        return credentialsSupplied ? HttpResult::ProxyAuthenticationFailed : HttpResult::ProxyAuthenticationRequired;
    }
    return status >= kFirstErrorStatus && status <= kLastErrorStatus ? HttpResult{status} : HttpResult::Success;
}

HttpResult resultOf(const HttpOutcome& outcome, bool credentialsSupplied) {
    switch (outcome.error) {
        case HttpError::None: return resultOfStatus(outcome.status, credentialsSupplied);
        case HttpError::Cancelled: return HttpResult::Cancelled;
        case HttpError::TimedOut: return HttpResult::TimedOut;
        case HttpError::SetupFailed: return HttpResult::SetupFailed;
        case HttpError::InvalidUrl: return HttpResult::InvalidUrl;
        case HttpError::NameNotResolved: return HttpResult::NameNotResolved;
        case HttpError::Connection:
        case HttpError::TooLarge: return HttpResult::ConnectionFailed;
        case HttpError::SecureChannel: return HttpResult::SecureChannelFailed;
        case HttpError::OutOfMemory: return HttpResult::OutOfMemory;
        case HttpError::Other: break;
    }
    return HttpResult::OtherError;
}

HttpOutcome sendOnce(const HttpTransfer& transfer, const std::atomic<bool>& cancelled) {
    HttpOutcome outcome = platform::perform(transfer, cancelled);
    if (outcome.status == kProxyAuthenticationStatus) {
        log.info("HTTP Request Status code:407. The proxy requires authentication.");
    } else if (outcome.status > 0) {
        log.info("HTTP Request Status code %d.", outcome.status);
    }
    if (outcome.error == HttpError::SetupFailed) {
        log.error("Failed in making http request, in HttpSend");
    } else if (outcome.error != HttpError::None) {
        log.info("The http request failed: %s", outcome.errorText);
    }
    return outcome;
}

HttpHeaders createWinHttpResponseHeader(const std::string& block) {
    HttpHeaders headers;
    if (!block.empty()) log.trace("Response header received from the http request %s", block);
    for (const std::string& line : StringUtils::split(block, "\r\n")) {
        if (const size_t colon = line.find(':'); colon != std::string::npos) {
            headers.try_emplace(line.substr(0, colon), line.substr(colon + 1));
        }
    }
    return headers;
}

/// The body as the server meant it; nothing when it inflates to more than the connector accepts.
std::optional<std::string> decodeBody(std::string body, const HttpHeaders& headers) {
    const auto encoding = headers.find("Content-Encoding");
    if (encoding != headers.end() && StringUtils::contains(encoding->second, "gzip")) {
        StringUtils::GunzipResult inflated = StringUtils::gunzipString(body, HTTPConnector::kMaxBodyBytes);
        switch (inflated.status) {
            case StringUtils::GunzipStatus::Inflated: body = std::move(inflated.bytes); break;
            case StringUtils::GunzipStatus::Damaged: log.warn("Some error occured in unzip"); break;
            case StringUtils::GunzipStatus::TooLarge:
                log.warn("The answer inflates to more than %d bytes", HTTPConnector::kMaxBodyBytes);
                return std::nullopt;
        }
    }
    if (!body.empty()) log.debug("Response Message - \n %s", body);
    return body;
}

}  // namespace

HttpResponse HTTPConnector::HttpSend(const HttpRequestInfo& request) {
    if (request.server.empty() || request.objectPath.empty() || request.method.empty()) {
        log.error("Invalid arguments to SendHTTPRequest");
        return {.result = HttpResult::InvalidArguments};
    }
    logRequest(request);
    cancelled_ = false;
    const BusinessLock::Release released;

    HttpTransfer transfer = prepare(request);
    HttpOutcome outcome = sendOnce(transfer, cancelled_);
    if (outcome.status == kProxyAuthenticationStatus && !proxyUserName_.empty()) {
        log.info("Using user name and password provided for proxy authentication.");
        const platform::AuthScheme scheme = chooseAuthScheme(outcome.offeredProxySchemes);
        log.info("Proxy Authentication type: %s", getAuthSchemeName(scheme));
        if (scheme != platform::AuthScheme::None) transfer.proxyLogin = {scheme, proxyUserName_, proxyPassword_};
        outcome = sendOnce(transfer, cancelled_);
    }

    HttpResponse response{.result = resultOf(outcome, transfer.proxyLogin.has_value()), .status = outcome.status};
    log.info("The http request returned HTTP_Status:%d HttpCommunicator error:%d ", response.status, response.result);
    response.headers = createWinHttpResponseHeader(outcome.rawHeaders);
    if (outcome.error == HttpError::None) {
        std::optional<std::string> body = decodeBody(std::move(outcome.body), response.headers);
        if (body) {
            response.body = std::move(*body);
        } else {
            response.result = HttpResult::ConnectionFailed;
        }
    }
    if (response.result == HttpResult::Success && request.checkRootCA && !outcome.rootAuthority.empty()) {
        response.headers["rootCACertCN"] = outcome.rootAuthority;
    }
    logResponse(request, response);
    return response;
}

bool HTTPConnector::setProxyCredentials(std::string userName, std::string password) {
    if (userName.empty()) {
        log.trace("Empty userName while setting proxy credentials for HTTP request");
        return false;
    }
    proxyUserName_ = std::move(userName);
    proxyPassword_ = std::move(password);
    return true;
}

}  // namespace orvane::Pellworth
