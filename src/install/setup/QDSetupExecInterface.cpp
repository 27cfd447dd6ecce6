#include "install/setup/QDSetupExecInterface.h"

#include "host/VostrelBLManager.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"QDSetupExecInterface"};

constexpr std::uint32_t kPacketType = 10;
constexpr std::uint32_t kPacketTag = 0xFFFF;
constexpr std::string_view kPipeClosed = "Pipe is closed on other end or is invalid";

std::uint32_t newContext() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

XMLParser messageNamed(std::string_view name) {
    XMLParser message = XMLParser::withRoot("QDSetupMsg");
    message.getRootNode().add("MsgName", name);
    return message;
}

PipePacket packetOf(const XMLParser& message) {
    return {kPacketType, kPacketTag, message.getXMLString()};
}

std::optional<PanelErrorCode> launchSetup(const std::string& path, const std::string& pipeName,
                                          ElevationOptions options) {
    const XMLParser reply = moduleManager().elevation.requestCreateProcess(path, {"--pipeName=" + pipeName}, options);
    if (ElevationClient::succeeded(reply)) return std::nullopt;

    log.error("Error in launching Setup.exe!");
    const std::string errorType = reply.text("/output/errorType");
    if (errorType == "AdminPrivilegeFailed") return PanelErrorCode::AdminPrivilegeFailed;
    return errorType == "VPKCorrupt" ? PanelErrorCode::FrameworkCorrupt : PanelErrorCode::LaunchFailed;
}

/// The context is ours to give: one that the peer sent could name another session.
void postToWorker(const XMLParser& message, std::uint32_t context) {
    message.getRootNode().removeChildren("context");
    message.getRootNode().add("context", StringUtils::toHexString(context));
    moduleManager().messageQueue.push({.message = "QDSetupMessage", .xmlData = message.getXMLString()});
}

}  // namespace

std::optional<PanelErrorCode> QDSetupExecInterface::startSetup(const std::string& setupPath, ElevationOptions options) {
    endConversation();
    state_ = State::Launching;
    const std::string pipeName = StringUtils::createGUIDString();
    std::optional<PanelErrorCode> failure = launchSetup(setupPath, pipeName, options);
    if (!failure) failure = connect(pipeName);
    if (failure) state_ = State::Idle;
    return failure;
}

std::optional<PanelErrorCode> QDSetupExecInterface::connect(const std::string& pipeName) {
    state_ = State::Connecting;
    const std::uint32_t context = newContext();
    const auto result = bridge_.initCommBridge(pipeName, [this, context] { readMessagesFromSetup(context); });
    if (result != CommBridge::Result::Success) {
        log.error("Error initializing Communication Bridge interface = %d!", result);
        log.error("Error in connecting IPC channel with Setup.exe!");
        return PanelErrorCode::ChannelFailed;
    }
    context_ = context;
    // The listener may have seen the end of the channel already.
    State connecting = State::Connecting;
    state_.compare_exchange_strong(connecting, State::Connected);
    return std::nullopt;
}

std::optional<PanelErrorCode> QDSetupExecInterface::sendMessageToSetup(const XMLParser& message) {
    if (const State state = state_; state != State::Connected) {
        // The whole text may hold the proxy's password.
        log.warn("Not sending message to QD Setup as the current state is %d. Message data : %s", state,
                 message.text("/QDSetupMsg/MsgName"));
    } else if (const auto result = bridge_.sendMessage(packetOf(message)); result != CommBridge::Result::Success) {
        log.warn("Error sending message to QD Setup : %d", result);
    } else {
        return std::nullopt;
    }
    endConversation();
    return PanelErrorCode::ChannelFailed;
}

void QDSetupExecInterface::quitSetup() {
    // The state changes first: a process that exits at once has not broken the channel.
    if (state_.exchange(State::Quitting) == State::Connected) {
        const PipePacket quit = packetOf(messageNamed("Quit"));
        log.trace("Sending message to QD Setup : %s", quit.text);
        bridge_.sendMessage(quit);
    }
    endConversation();
}

void QDSetupExecInterface::endConversation() {
    if (std::exchange(context_, kNoContext) != kNoContext) bridge_.closeBridge();
    state_ = State::Idle;
}

void QDSetupExecInterface::readMessagesFromSetup(std::uint32_t context) {
    if (const State state = state_; state != State::Connecting && state != State::Connected) {
        return log.warn("Ignoring IPC message as the current state is %d", state);
    }
    while (const std::optional<PipePacket> packet = bridge_.receivedMessages().pop()) {
        log.trace("Message received from Setup: %s", packet->text);
        if (packet->text == CommBridge::kTerminateChannel || packet->text == kPipeClosed) {
            log.error("Receiveed Termination Message from Setup.");
            state_ = State::Idle;
            return postToWorker(messageNamed(kSetupTerminated), context);
        }
        postToWorker(XMLParser::fromString(packet->text), context);
    }
}

std::string findSetupProgram() {
    const auto inFolder = [](const std::string& folder) { return FileUtils::appendPath(folder, "QDBox", "Setup.exe"); };
    const std::string own = inFolder(moduleManager().appletDIR);
    return FileUtils::exists(own) ? own : inFolder(FileUtils::getDesktopCommonFolder());
}

}  // namespace orvane::Pellworth
