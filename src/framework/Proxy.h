#pragma once

namespace orvane::Pellworth {

/// The base of the data holders that commands find through the facade. Each declares the name it is registered under:
///
///     static constexpr std::string_view kProxyName = "GlobalDataProxy";
class Proxy {
public:
    Proxy() = default;
    virtual ~Proxy() = default;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
};

}  // namespace orvane::Pellworth
