#include "platform/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/Machine.h"

namespace orvane::Pellworth::platform {
namespace {

constexpr int kCancelPollMs = 20;
constexpr long kMaxRedirects = 10;
constexpr long kStatusProxyAuthentication = 407;

constexpr std::array<std::pair<AuthScheme, unsigned long>, 4> kSchemes{{
    {AuthScheme::Basic, CURLAUTH_BASIC},
    {AuthScheme::Ntlm, CURLAUTH_NTLM},
    {AuthScheme::Digest, CURLAUTH_DIGEST},
    {AuthScheme::Negotiate, CURLAUTH_NEGOTIATE},
}};

HttpError toHttpError(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpError::None;
        case CURLE_ABORTED_BY_CALLBACK: return HttpError::Cancelled;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
        case CURLE_FAILED_INIT: return HttpError::SetupFailed;
        case CURLE_URL_MALFORMAT: return HttpError::InvalidUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::NameNotResolved;
        case CURLE_COULDNT_CONNECT:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_WEIRD_SERVER_REPLY: return HttpError::Connection;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR: return HttpError::SecureChannel;
        case CURLE_OUT_OF_MEMORY:
        case CURLE_WRITE_ERROR: return HttpError::OutOfMemory;
        default: return HttpError::Other;
    }
}

/// A line break in any of these would let its text write a header of its own.
bool hasLineBreak(const HttpTransfer& transfer) {
    const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    return breaks(transfer.method) || std::ranges::any_of(transfer.headers, [&](const auto& header) {
               return breaks(header.first) || breaks(header.second);
           });
}

bool namesOneHost(const HttpTransfer& transfer) {
    return transfer.host.find_first_of("/\\@:?#") == std::string::npos && transfer.path.starts_with('/');
}

std::size_t append(const char* data, std::size_t, std::size_t size, void* text) noexcept {
    try {
        static_cast<std::string*>(text)->append(data, size);
        return size;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

/// Where the body goes. The transfer stops before the first byte past the limit.
struct BodySink {
    std::string text;
    std::size_t limit = 0;
    bool overflowed = false;
};

std::size_t appendBody(const char* data, std::size_t unit, std::size_t size, void* sink) noexcept {
    auto& body = *static_cast<BodySink*>(sink);
    if (size > body.limit - body.text.size()) {
        body.overflowed = true;
        return 0;
    }
    return append(data, unit, size, &body.text);
}

std::size_t appendHeaderLine(const char* data, std::size_t unit, std::size_t size, void* block) noexcept {
    if (std::string_view(data, size).starts_with("HTTP/")) static_cast<std::string*>(block)->clear();
    return append(data, unit, size, block);
}

/// The CN of a line such as "Issuer:O = Maker, CN = Maker Root".
std::string commonName(std::string_view line) {
    constexpr std::string_view kLabel = "CN = ";
    const std::size_t label = line.find(kLabel);
    if (label == std::string_view::npos) return {};
    line.remove_prefix(label + kLabel.size());
    if (line.starts_with('"')) return std::string(line.substr(1, line.find('"', 1) - 1));
    return std::string(line.substr(0, line.find(", ")));
}

class Exchange {
public:
    explicit Exchange(const HttpTransfer& transfer) : transfer_(transfer) {}

    HttpOutcome run(const std::atomic<bool>& cancelled) {
        const CURLcode code = execute(cancelled);
        outcome_.error = toHttpError(code);
        outcome_.errorText = curl_easy_strerror(code);
        if (body_.overflowed) {
            outcome_.error = HttpError::TooLarge;
            outcome_.errorText = "The answer is longer than " + std::to_string(body_.limit) + " bytes";
        } else {
            outcome_.body = std::move(body_.text);
        }
        readStatus();
        readRootAuthority();
        return std::move(outcome_);
    }

private:
    template <auto free>
    struct Freer {
        void operator()(auto* handle) const { free(handle); }
    };
    using List = std::unique_ptr<curl_slist, Freer<curl_slist_free_all>>;

    template <class Value>
    void set(CURLoption option, Value value) {
        prepared_ = prepared_ && curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
    }

    void add(List& list, const std::string& entry) {
        curl_slist* head = curl_slist_append(list.get(), entry.c_str());
        prepared_ = prepared_ && head;
        if (!list) list.reset(head);
    }

    long info(CURLINFO what) const {
        long value = 0;
        curl_easy_getinfo(easy_.get(), what, &value);
        return value;
    }

    void setRequest() {
        const std::string url = (transfer_.secure ? "https://" : "http://") + transfer_.host + ":" +
                                std::to_string(transfer_.port) + transfer_.path;
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, transfer_.secure ? "https" : "http,https");
        if (transfer_.method == "HEAD") {
            set(CURLOPT_NOBODY, 1L);
        } else if (transfer_.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer_.body->size()));
            set(CURLOPT_POSTFIELDS, transfer_.body->data());
        }
        // POST is left to libcurl, which then turns it into GET where a redirection asks for that.
        if (transfer_.method != "POST") set(CURLOPT_CUSTOMREQUEST, transfer_.method.c_str());
        // "name;" is libcurl's way to send an empty value.
        for (const auto& [name, value] : transfer_.headers) {
            std::string line = name;
            line += value.empty() ? ";" : ":";
            line += value;
            add(headers_, line);
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void setRoute() {
        const bool proxied = transfer_.proxy && !transfer_.proxy->empty();
        const auto mapped = machine().hosts.find(transfer_.host);
        if (mapped != machine().hosts.end() && !proxied) {
            const bool hasPort = mapped->second.find(':') != std::string::npos;
            add(connectTo_, transfer_.host + "::" + mapped->second + (hasPort ? "" : ":"));
            set(CURLOPT_CONNECT_TO, connectTo_.get());
            set(CURLOPT_PROXY, "");
        } else if (transfer_.proxy) {
            set(CURLOPT_PROXY, transfer_.proxy->c_str());
            set(CURLOPT_NOPROXY, "");
        }
        if (const auto& login = transfer_.proxyLogin) {
            for (const auto& [scheme, bit] : kSchemes) {
                if (scheme == login->scheme) set(CURLOPT_PROXYAUTH, bit);
            }
            set(CURLOPT_PROXYUSERNAME, login->userName.c_str());
            set(CURLOPT_PROXYPASSWORD, login->password.c_str());
        }
    }

    void setTrust() {
        set(CURLOPT_CERTINFO, 1L);
        if (machine().trustedCertificates.empty()) return;
        set(CURLOPT_CAINFO, (std::filesystem::path(machine().root) / machine().trustedCertificates).c_str());
        set(CURLOPT_CAPATH, nullptr);
    }

    void setReception() {
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(transfer_.timeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(transfer_.receiveTimeout.count()));
        set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        body_.limit = transfer_.maxBodyBytes;
        set(CURLOPT_WRITEFUNCTION, &appendBody);
        set(CURLOPT_WRITEDATA, &body_);
        set(CURLOPT_HEADERFUNCTION, &appendHeaderLine);
        set(CURLOPT_HEADERDATA, &outcome_.rawHeaders);
    }

    CURLcode execute(const std::atomic<bool>& cancelled) {
        if (!namesOneHost(transfer_)) return CURLE_URL_MALFORMAT;
        setRequest();
        setRoute();
        setTrust();
        setReception();
        if (hasLineBreak(transfer_) || !prepared_ || curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
        const CURLcode code = drive(cancelled);
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return code;
    }

    CURLcode drive(const std::atomic<bool>& cancelled) {
        while (!cancelled) {
            int count = 0;
            if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
            if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) return done->data.result;
            curl_multi_poll(multi_.get(), nullptr, 0, kCancelPollMs, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    void readStatus() {
        if (const long status = info(CURLINFO_RESPONSE_CODE)) {
            outcome_.status = static_cast<int>(status);
        } else if (const long refusal = info(CURLINFO_HTTP_CONNECTCODE); refusal >= 400) {
            // A proxy's refusal to open a tunnel is an answer like any other, not a broken connection.
            outcome_.status = static_cast<int>(refusal);
            if (outcome_.error == HttpError::Connection) outcome_.error = HttpError::None;
        }
        if (outcome_.status != kStatusProxyAuthentication) return;
        const auto offered = static_cast<unsigned long>(info(CURLINFO_PROXYAUTH_AVAIL));
        for (const auto& [scheme, bit] : kSchemes) {
            if (offered & bit) outcome_.offeredProxySchemes |= static_cast<unsigned>(scheme);
        }
    }

    void readRootAuthority() {
        curl_certinfo* chain = nullptr;
        if (curl_easy_getinfo(easy_.get(), CURLINFO_CERTINFO, &chain) != CURLE_OK || chain->num_of_certs < 1) return;
        for (const curl_slist* field = chain->certinfo[chain->num_of_certs - 1]; field; field = field->next) {
            if (std::string_view(field->data).starts_with("Issuer:")) outcome_.rootAuthority = commonName(field->data);
        }
    }

    const HttpTransfer& transfer_;
    HttpOutcome outcome_;
    BodySink body_;
    bool prepared_ = true;
    HttpLibrary library_;
    List headers_;
    List connectTo_;
    std::unique_ptr<CURLM, Freer<curl_multi_cleanup>> multi_{curl_multi_init()};
    std::unique_ptr<CURL, Freer<curl_easy_cleanup>> easy_{curl_easy_init()};
};

}  // namespace

HttpLibrary::HttpLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpLibrary::~HttpLibrary() {
    curl_global_cleanup();
}

HttpOutcome perform(const HttpTransfer& transfer, const std::atomic<bool>& cancelled) {
    return Exchange(transfer).run(cancelled);
}

std::string percentEncode(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace orvane::Pellworth::platform
