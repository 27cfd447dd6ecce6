#include "util/http/ProxyLookup.h"

#include <algorithm>

#include "platform/AutomaticProxy.h"
#include "platform/Machine.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

using platform::AuthScheme;

constexpr Logger log = Logger::utility("HTTPConnector");

constexpr size_t kMaxProxyLength = 255;

/// Strongest first.
constexpr std::pair<AuthScheme, std::string_view> kSchemes[]{
    {AuthScheme::Negotiate, "WINHTTP_AUTH_SCHEME_NEGOTIATE"}, {AuthScheme::Ntlm, "WINHTTP_AUTH_SCHEME_NTLM"},
    {AuthScheme::Passport, "WINHTTP_AUTH_SCHEME_PASSPORT"},   {AuthScheme::Digest, "WINHTTP_AUTH_SCHEME_DIGEST"},
    {AuthScheme::Basic, "WINHTTP_AUTH_SCHEME_BASIC"},
};

/// Drops everything up to and including the word; false when the text does not hold it.
bool skipPast(std::string_view& text, std::string_view word) {
    const size_t at = text.find(word);
    if (at != std::string_view::npos) text.remove_prefix(at + word.size());
    return at != std::string_view::npos;
}

std::optional<std::string> findAutomatically(std::string_view kind, const std::string& url, const std::string& script) {
    log.info("Proxy detected: %s", kind);
    const platform::AutomaticProxy found = platform::findAutomaticProxy(url, script);
    if (!found.error) return found.proxy.size() <= kMaxProxyLength ? found.proxy : std::string();
    log.warn("GetIEProxyInfo - Failed to get proxy for the url, error:%d", found.error.value());
    return std::nullopt;
}

std::optional<std::string> findProxy(const platform::ProxySettings& settings, const std::string& url) {
    std::optional<std::string> proxy;
    if (settings.autoDetect) proxy = findAutomatically("WPAD", url, {});
    if (!proxy && !settings.autoConfigUrl.empty()) proxy = findAutomatically("PAC", url, settings.autoConfigUrl);
    if (!proxy && !settings.server.empty()) {
        log.info("Proxy detected: Direct");
        proxy = chooseStaticProxy(settings.server);
    }
    return proxy;
}

}  // namespace

std::string GetIEProxyInfo(std::string url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) url.insert(0, "https://");
    const auto proxy = findProxy(platform::machine().proxy.value_or(platform::ProxySettings{}), url);
    if (!proxy) {
        log.info("No default proxy present on the user machine");
        return {};
    }
    // What stands before an "@" is a user name and password.
    log.info("Proxy Url: %s", proxy->substr(proxy->rfind('@') + 1));
    return *proxy;
}

std::string chooseStaticProxy(std::string_view setting) {
    if (!skipPast(setting, "https=") && setting.find('=') != std::string_view::npos) return {};
    if (setting.find("://") < setting.find(';')) skipPast(setting, "://");
    setting.remove_prefix(std::min(setting.find_first_not_of(' '), setting.size()));
    if (setting.starts_with(':') || setting.size() > kMaxProxyLength) return {};
    return std::string(setting);
}

AuthScheme chooseAuthScheme(unsigned offeredSchemes) {
    for (const auto& [scheme, name] : kSchemes) {
        if (offeredSchemes & static_cast<unsigned>(scheme)) return scheme;
    }
    return AuthScheme::None;
}

std::string_view getAuthSchemeName(AuthScheme scheme) {
    for (const auto& [known, name] : kSchemes) {
        if (known == scheme) return name;
    }
    return "No Auth scheme is selected";
}

}  // namespace orvane::Pellworth
