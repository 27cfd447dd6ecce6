#pragma once

#include <string_view>

#include "framework/Proxy.h"

namespace orvane::Pellworth {

/// What the choice of icons needs to know of the screen.
class ScreenInfoProxy : public Proxy {
public:
    static constexpr std::string_view kProxyName = "ScreenInfoProxy";

    bool isHighDpi = true;
};

ScreenInfoProxy& screenInfo();

}  // namespace orvane::Pellworth
