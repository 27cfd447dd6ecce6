#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// The facts of the machine against which installer media are judged.
struct SystemInfo {
    bool isWindows = true;
    std::uint64_t systemMemory = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    bool is64Bit = false;
    int servicePack = 0;
    bool supportsAltiVec = false;
    bool supportsMMX = false;
    bool supportsPAE = false;
    bool supportsSSE = false;
    bool supportsSSE2 = false;
    bool supports3DNow = false;
    int osMajorVersion = 0;
    int osMinorVersion = 0;
    bool isServer = false;
    std::string osName;
    std::string systemDrive;
    std::string volumeName;

    bool is64BitWindows() const { return isWindows && is64Bit; }

    /// Takes what the interface layer's system information says; it never clears a flag. False when that is no XML.
    bool readFromXml(std::string_view xml);
};

}  // namespace orvane::Pellworth
