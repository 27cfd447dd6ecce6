#pragma once

#include <string>

struct HostMessageRecord;

namespace orvane::Pellworth {

/// The kinds of addressee.
namespace TargetType {
inline constexpr const char* kCore = "Core";
inline constexpr const char* kContainer = "Container";
inline constexpr const char* kApplet = "Applet";
inline constexpr const char* kCommandCenter = "CmdCtr";
}  // namespace TargetType

/// The identity under which the module's peers know it, whatever the container calls it.
inline constexpr const char* kModuleID = "Tarnwick_BL";
inline constexpr const char* kUIAppletID = "Tarnwick_UI";
/// The version of the module and of every applet, extension and endpoint that it addresses.
inline constexpr const char* kAppletVersion = "1.0";

/// One message from or for the container. `HostMessageRecord` describes the members.
struct HostMessage {
    std::string targetType = "Invalid";
    std::string targetID;
    std::string targetVersion;
    std::string targetInstanceID;
    std::string sourceID;
    std::string sourceVersion;
    std::string sourceInstanceID;
    std::string requestID;
    std::string message;
    std::string xmlData;
    bool isAsync = false;
    bool enableLog = true;
    bool mainThread = false;
    bool isMsgExternal = false;
    bool isInterProcessMsg = false;
    bool isInterCoreMsg = false;

    /// Reads no further than the record's version reaches. The nine texts of version 1 must not be null.
    static HostMessage fromHostRecord(const HostMessageRecord& record);

    /// The message as a "command" document, for the log.
    std::string toXml() const;
};

}  // namespace orvane::Pellworth
