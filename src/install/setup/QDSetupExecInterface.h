#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/clients/ElevationClient.h"
#include "install/setup/PanelErrorCode.h"
#include "util/pipe/CommBridge.h"

namespace orvane::Pellworth {

/// One session's end of the conversation with the set-up process: it starts the process, sends it documents, and
/// queues what comes back for the worker as the host message "QDSetupMessage".
class QDSetupExecInterface {
public:
    /// The name of the message that stands for the end of the channel.
    static constexpr std::string_view kSetupTerminated = "qdSetupTerminated";

    /// Starts a new process and waits until it has connected. Returns the failure, if any.
    [[nodiscard]] std::optional<PanelErrorCode> startSetup(const std::string& setupPath, ElevationOptions options);
    /// A failure, which a channel that is not connected is too, ends the conversation.
    [[nodiscard]] std::optional<PanelErrorCode> sendMessageToSetup(const XMLParser& message);
    /// Tells the process, if there is one, to quit and ends the conversation; nothing waits for the process.
    void quitSetup();

    bool isIdle() const { return state_ == State::Idle; }
    bool isConnected() const { return state_ == State::Connected; }
    /// Whether a message with this context belongs to the present conversation. No two conversations share a context,
    /// so what an earlier process left in the worker's queue belongs to nobody.
    bool ownsContext(std::uint32_t context) const { return context != kNoContext && context == context_; }

private:
    enum class State { Idle = 0, Launching = 1, Connecting = 2, Connected = 3, Quitting = 4 };

    static constexpr std::uint32_t kNoContext = 0;

    std::optional<PanelErrorCode> connect(const std::string& pipeName);
    void endConversation();
    /// Runs on the bridge's listener thread.
    void readMessagesFromSetup(std::uint32_t context);

    std::atomic<State> state_ = State::Idle;
    std::uint32_t context_ = kNoContext;
    /// Last, so that its listener has ended before the other members go.
    CommBridge bridge_;
};

/// "Setup.exe" in the "QDBox" folder beside the module, else in the maker's common one.
std::string findSetupProgram();

}  // namespace orvane::Pellworth
