#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::Pellworth::platform {

inline constexpr const char* kSystemPoliciesKey =
    R"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Policies\System)";

struct OSVersion {
    unsigned majorVersion = 0;
    unsigned minorVersion = 0;
    unsigned servicePack = 0;

    auto operator<=>(const OSVersion&) const = default;
};

/// The user's proxy configuration.
struct ProxySettings {
    bool autoDetect = false;
    std::string autoConfigUrl;
    /// "host:port", or a list such as "http=a:80;https=b:443".
    std::string server;
};

/// The machine that the module runs on: `TARNWICK_ROOT` and the `machine.json` in it, whose members bear these names.
/// The defaults describe an ordinary 64-bit desktop with account control on.
struct Machine {
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Absolute; holds every special folder. Empty only when the user has no home folder.
    std::string root;

    OSVersion osVersion{10, 0, 0};
    bool is64Bit = true;
    /// Logical pixels per inch of the desktop.
    int dpi = 96;
    /// The languages of the desktop and of the user's formats, as language_REGION.
    std::string uiLanguage = "en_US";
    std::string defaultLanguage = "en_US";
    bool administrator = false;

    /// Key, such as "HKEY_CURRENT_USER\Software\Orvane\Moxel", to its values.
    std::map<std::string, Table, std::less<>> registry{{kSystemPoliciesKey, {{"EnableLUA", "1"}}}};
    /// Product code of an installer package to its installed version.
    Table installerPackages;

    /// When absent, the environment names the proxy.
    std::optional<ProxySettings> proxy;
    /// Host name to the "address" or "address:port" that stands for it.
    Table hosts;
    /// A PEM file, relative to the root, whose certificates are trusted in place of the system's.
    std::string trustedCertificates;
    /// The program that opens web addresses.
    std::string opener = "xdg-open";

    /// Multiplies every fixed pause.
    double pauseScale = 1;

    std::optional<std::string> registryValue(std::string_view key, std::string_view name) const;
};

/// The machine, read on first use.
const Machine& machine();

/// Reads `TARNWICK_ROOT` and `machine.json` again. No other thread may be using machine().
void reloadMachine();

/// The machine whose special folders lie in `root`. A member that is missing or malformed keeps its default.
Machine readMachine(const std::string& root);

}  // namespace orvane::Pellworth::platform
