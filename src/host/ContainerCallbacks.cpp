#include "host/ContainerCallbacks.h"

#include <algorithm>
#include <array>
#include <forward_list>
#include <string_view>

#include "util/BusinessLock.h"
#include "util/Unicode.h"

namespace orvane::Pellworth {
namespace {

constexpr int32_t kRecordVersion = 3;

bool carriesSecrets(std::string_view message) {
    constexpr std::array kConfidential{"GetProxyCredentials", "GetUserProfileXml", "OpenVKSJumpURL", "updateBanner"};
    return std::ranges::find(kConfidential, message) != kConfidential.end();
}

/// The record points into `texts`.
HostMessageRecord toHostRecord(const HostMessage& message, std::forward_list<std::u16string>& texts) {
    const auto wide = [&texts](const std::string& text) { return texts.emplace_front(utf8ToWide(text)).c_str(); };
    return {
        .version = kRecordVersion,
        .targetType = wide(message.targetType),
        .targetID = wide(message.targetID),
        .targetVersion = wide(message.targetVersion),
        .targetInstanceID = wide(message.targetInstanceID),
        .sourceID = wide(message.sourceID),
        .sourceVersion = wide(message.sourceVersion),
        .sourceInstanceID = wide(message.sourceInstanceID),
        .message = wide(message.message),
        .xmlData = wide(message.xmlData),
        .isAsync = message.isAsync,
        .enableLog = message.enableLog && !carriesSecrets(message.message),
        .mainThread = message.mainThread,
        .requestID = wide(message.requestID),
        .isMsgExternal = message.isMsgExternal,
        .isInterProcessMsg = message.isInterProcessMsg,
        .isInterCoreMsg = message.isInterCoreMsg,
    };
}

}  // namespace

std::string ContainerCallbacks::send(const HostMessage& message) const {
    const HostSendFn sendToHost = send_;
    if (sendToHost == nullptr) return {};

    std::forward_list<std::u16string> texts;
    const HostMessageRecord record = toHostRecord(message, texts);

    const BusinessLock::Release unlocked;
    HostFreeFn release = nullptr;
    const HostChar* const answer = sendToHost(&record, &release);
    if (answer == nullptr) return {};

    std::string reply = wideToUtf8(answer);
    if (release != nullptr) release(answer);
    return reply;
}

}  // namespace orvane::Pellworth
