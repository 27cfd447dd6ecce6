#include "util/pipe/CommBridge.h"

#include "util/BusinessLock.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log = Logger::utility("CommBridge");

constexpr std::chrono::seconds kConnectTimeout{100};
/// The peer opens both pipes together.
constexpr std::chrono::seconds kSecondPipeTimeout{5};

constexpr std::uint32_t kTerminateType = 4;
constexpr std::uint32_t kTerminateTag = 0xFFFF;

const char* nameOf(PacketPart part) {
    return part == PacketPart::Info ? "info" : "data";
}

void logWriteFailure(const platform::Pipe& pipe, const PipeFailure& failure) {
    const int error = failure.error.value();
    if (failure.error == std::errc::timed_out) {
        log.warn("Number of retries to write to pipe exhausted with last error = %lu. Aborting write on pipe %d", error,
                 pipe.handle());
    } else {
        log.warn("Write failed or else (No of bytes written > data). Aborting write on pipe %d , errno: %lu",
                 pipe.handle(), error);
    }
    log.warn("Writing %s packet to pipe failed with error code %i", nameOf(failure.part), error);
}

}  // namespace

void CommBridgeMessageQueue::push(PipePacket packet) {
    const std::lock_guard lock(mutex_);
    packets_.push_back(std::move(packet));
}

std::optional<PipePacket> CommBridgeMessageQueue::pop() {
    const std::lock_guard lock(mutex_);
    if (packets_.empty()) return std::nullopt;
    PipePacket packet = std::move(packets_.front());
    packets_.pop_front();
    return packet;
}

void CommBridgeMessageQueue::clear() {
    const std::lock_guard lock(mutex_);
    packets_.clear();
}

CommBridge::~CommBridge() {
    running_ = false;
    closePipes();
}

CommBridge::Result CommBridge::initCommBridge(const std::string& name, std::function<void()> onReceive) {
    log.trace("Inside initCommBridge, creating pipe %s", name);
    const BusinessLock::Release released;
    const std::lock_guard lock(bridgeLock_);
    if (running_) {
        log.info("Pipe already initialized.");
        return Result::AlreadyInitialised;
    }
    closePipes();
    received_.clear();
    if (name.empty()) {
        log.warn("Pipe name is empty.");
        return Result::EmptyName;
    }
    if (const Result result = connect(name); result != Result::Success) {
        closePipes();
        return result;
    }

    log.trace("initCommBridge, pipes successfully initialized");
    onReceive_ = std::move(onReceive);
    running_ = true;
    if (listener_.start([this] { listenerThread(); })) return Result::Success;
    log.error("Thread creation for listener failed with error code %lu", platform::lastError().value());
    running_ = false;
    closePipes();
    return Result::PipeFailed;
}

CommBridge::Result CommBridge::connect(const std::string& name) {
    const platform::PipeListener out(name + "_OUT");
    if (!out) {
        log.error("Creating out NamedPipe returned invalid handle %d, with error code %lu", out.handle(),
                  platform::lastError().value());
        return Result::PipeFailed;
    }
    const platform::PipeListener in(name + "_IN");
    if (!in) {
        log.error("Creating in NamedPipe returned invalid handle %d, with error code %lu", in.handle(),
                  platform::lastError().value());
        return Result::PipeFailed;
    }
    log.trace("Pipe initialization complete with outPipe = %d, inPipe = %d", out.handle(), in.handle());

    inPipe_ = in.accept(kConnectTimeout);
    if (!inPipe_) {
        log.error("Number of retries to connect inPipe exhausted with latest err = %lu.",
                  platform::lastError().value());
        return Result::PeerDidNotConnect;
    }
    outPipe_ = out.accept(kSecondPipeTimeout);
    if (!outPipe_) {
        log.error("Couldn't connect to outPipe, error code %lu", platform::lastError().value());
        return Result::PipeFailed;
    }
    return Result::Success;
}

CommBridge::Result CommBridge::sendMessage(const PipePacket& packet) {
    const BusinessLock::Release released;
    const std::lock_guard lock(bridgeLock_);
    if (!running_) {
        log.warn("Pipe %d not initialized, aborting write.", outPipe_.handle());
        return Result::NotInitialised;
    }
    if (const size_t dataSize = packet.text.size() + 1; dataSize > PipePacket::kMaxDataSize) {
        log.warn("Data size %i is larger than max buffer size, aborting write.", dataSize);
        return Result::TooLarge;
    }
    const std::optional<PipeFailure> failure = writePacket(outPipe_, packet);
    if (!failure) return Result::Success;

    logWriteFailure(outPipe_, *failure);
    // The listener delivers what has arrived and reports the end, so that it is reported once.
    closePipes();
    return Result::WriteFailed;
}

void CommBridge::closeBridge() {
    log.trace("Inside closeBridge");
    const BusinessLock::Release released;
    const std::lock_guard lock(bridgeLock_);
    running_ = false;
    closePipes();
    log.trace("All pipes closed properly.");
}

void CommBridge::listenerThread() {
    while (running_) {
        auto received = readPacket(inPipe_);
        if (auto* packet = std::get_if<PipePacket>(&received)) {
            deliver(std::move(*packet));
        } else if (running_.exchange(false)) {
            const PipeFailure& failure = std::get<PipeFailure>(received);
            log.warn("Aborting read on pipe %d , errno: %lu", inPipe_.handle(), failure.error.value());
            log.warn("Aborting read on pipe %d , CBRawReadTry failed for packet %s.", inPipe_.handle(),
                     nameOf(failure.part));
            inPipe_.shutDown();
            outPipe_.shutDown();
            deliver({kTerminateType, kTerminateTag, std::string(kTerminateChannel)});
        }
    }
}

void CommBridge::deliver(PipePacket packet) {
    received_.push(std::move(packet));
    try {
        if (onReceive_) onReceive_();
    } catch (const std::exception& exception) {
        defectLog.error("Exception in the receive callback = %s", exception.what());
    }
}

/// The listener ends before its pipe is released.
void CommBridge::closePipes() {
    if (inPipe_) inPipe_.shutDown();
    listener_.join();
    if (outPipe_) log.trace("Closing outPipe %d", outPipe_.handle());
    outPipe_ = {};
    if (inPipe_) log.trace("Closing inPipe %d", inPipe_.handle());
    inPipe_ = {};
}

}  // namespace orvane::Pellworth
