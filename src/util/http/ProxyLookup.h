#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/HttpTransfer.h"

namespace orvane::Pellworth {

/// The proxy list that the user's settings name for the address: found automatically, by script, or fixed, in this
/// order. Empty when no proxy applies.
[[nodiscard]] std::string GetIEProxyInfo(std::string url);

/// What a fixed proxy setting, such as "http=a:80;https=b:443", names for secure requests.
[[nodiscard]] std::string chooseStaticProxy(std::string_view setting);

/// The strongest of the schemes that a proxy offers.
[[nodiscard]] platform::AuthScheme chooseAuthScheme(unsigned offeredSchemes);
[[nodiscard]] std::string_view getAuthSchemeName(platform::AuthScheme scheme);

}  // namespace orvane::Pellworth
