#pragma once

#include <string>

namespace orvane::Pellworth {

class XMLParser;

/// The interface layer's summary of the machine.
struct SystemStatistics {
    bool is64Bit = false;
    /// Chooses the platform words of the catalogue fetch and the user context.
    bool isWindows = true;
    std::string osMajorVersion;
    std::string osMinorVersion;
    std::string osServicePack;
    std::string osVersionString;
    std::string osName;
    std::string systemRam;
    std::string sysDrive;
    std::string freeDiskSpaceGB;
    std::string replyXml;
};

/// Updates the record from the reply to "getSystemStatistics", and asks the layer for the system drive's free space.
/// What the reply leaves out keeps its value.
void parseSystemStatistics(const XMLParser& reply, SystemStatistics& statistics);

}  // namespace orvane::Pellworth
