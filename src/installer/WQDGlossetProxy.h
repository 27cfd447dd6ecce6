#pragma once

#include <string_view>

#include "framework/Proxy.h"

namespace orvane::Pellworth {

/// Registered at start-up with the other proxies. It holds no data.
class WQDGlossetProxy : public Proxy {
public:
    static constexpr std::string_view kProxyName = "WQDGlossetProxy";
};

}  // namespace orvane::Pellworth
