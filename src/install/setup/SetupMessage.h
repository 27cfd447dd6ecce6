#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sessions/SessionStates.h"

namespace orvane::Pellworth {

class XMLParser;

/// The error codes of the set-up process that change what the panel does; the others differ only in their words.
namespace SetupCode {
inline constexpr int kNone = 0;
inline constexpr int kNetworkUnavailable = 118;
inline constexpr int kNoSpaceForDownload = 120;
inline constexpr int kProxyAuthentication = 124;
/// No error: there was nothing left to do.
inline constexpr int kAlreadyComplete = 130;
inline constexpr int kConflictingProcesses = 131;
}  // namespace SetupCode

/// What a message of the set-up process says of one package of the operation.
struct SetupPackage {
    std::string id;
    std::string name;
    std::uint64_t bytes = 0;
    std::string errorCodeText;
    std::string details;
    int downloadPercent = 0;
    int extractionPercent = 0;
    int installPercent = 0;
};

/// A response or progress message of the set-up process. What it does not hold reads as empty or 0.
struct SetupMessage {
    explicit SetupMessage(const XMLParser& document);

    std::string name;
    /// Names the conversation, and so the session.
    std::uint32_t context = 0;
    std::string sessionId;
    bool succeeded = false;
    std::string errorCodeText;
    int errorCode = SetupCode::kNone;
    QDProgressType progressType = QDProgressType::None;
    /// The content of "genericProgressMessage"; for some errors, an "errorData" document.
    std::string details;
    std::string overallPercentText;
    int downloadPercent = 0;
    int installPercent = 0;
    std::vector<SetupPackage> packages;

    /// The processes that `details` names.
    std::vector<std::string> conflictingProcesses() const;
};

}  // namespace orvane::Pellworth
