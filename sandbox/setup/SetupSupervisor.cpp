#include "sandbox/setup/SetupSupervisor.h"

#include <algorithm>

#include "util/BusinessLock.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;
using Supervision::Signal;

constexpr const char* kProgramName = "Setup.exe";

// The module's log lines that show how far its end of the pipes has come.
constexpr std::string_view kChannelOpened = "initCommBridge, pipes successfully initialized";
constexpr std::string_view kChannelClosed = "Closing inPipe";
constexpr std::string_view kReceived = "Message received from Setup: ";
constexpr std::string_view kHandled = "QD_SETUP_MSG_HANDLER command.";

std::string nameOf(const std::string& text) {
    return XMLParser::fromString(text).text("/QDSetupMsg/MsgName");
}

Message forProcess(std::string name, const std::string& xml) {
    return {.name = std::move(name),
            .xml = xml,
            .targetID = kProgramName,
            .enableLog = !StringUtils::contains(xml, "ProxyPassword")};
}

}  // namespace

Match SetupSupervisor::step(const std::string& operation, int percent) {
    return anyStep().with("/step/operation", operation).with("/step/percent", std::to_string(percent));
}

bool SetupSupervisor::start(const std::vector<std::string>& command) {
    const std::scoped_lock lock(mutex_);
    auto process = SetupProcess::start(command, {.onPacket = std::bind_front(&SetupSupervisor::onPacket, this),
                                                 .onExit = std::bind_front(&SetupSupervisor::onExit, this)});
    if (!process) return false;
    running_[process.get()] = {};
    processes_.push_back(std::move(process));
    return true;
}

void SetupSupervisor::refuse(Match request, int errorCode, int times) {
    report(std::move(request), QDProgressType::FatalError, errorCode, {}, times);
}

void SetupSupervisor::report(Match step, QDProgressType type, int errorCode, const std::string& details, int times) {
    const XMLParser fault = XMLParser::withRoot("fault");
    fault.getRootNode().add("progressType", static_cast<int>(type)).add("errorCode", errorCode).add("details", details);
    const auto answer = [text = fault.getXMLString()](SetupProcess& process, std::uint32_t question) {
        process.send(Signal::Fault, text, question);
    };
    addRule(std::move(step), answer, times);
}

Gate& SetupSupervisor::hold(Match point, int times) {
    std::unique_lock lock(mutex_);
    Gate& gate = gates_.emplace_back();
    lock.unlock();

    const auto answerLater = [&gate](SetupProcess& process, std::uint32_t question) {
        const auto proceed = [&process, question] { process.send(Signal::Proceed, {}, question); };
        if (!gate.defer(proceed)) proceed();
    };
    addRule(std::move(point), answerLater, times);
    return gate;
}

void SetupSupervisor::killAt(Match point, int times) {
    addRule(
        std::move(point), [](SetupProcess& process, std::uint32_t) { process.kill(); }, times);
}

void SetupSupervisor::addRule(Match match, Action action, int times) {
    const std::scoped_lock lock(mutex_);
    rules_.push_back({std::move(match), std::move(action), times});
}

void SetupSupervisor::heal() {
    const std::scoped_lock lock(mutex_);
    rules_.clear();
    for (Gate& gate : gates_) gate.open();
}

void SetupSupervisor::kill() {
    std::unique_lock lock(mutex_);
    std::vector<SetupProcess*> killed;
    for (const auto& [process, status] : running_) {
        // The module would wait long for one that never connects.
        if (status.connected) killed.emplace_back(process)->kill();
    }
    changed_.wait(lock,
                  [&] { return std::ranges::none_of(killed, [&](auto* each) { return running_.contains(each); }); });
}

void SetupSupervisor::say(const std::string& text) {
    const std::scoped_lock lock(mutex_);
    for (const auto& [process, status] : running_) process->send(Signal::Say, text);
}

size_t SetupSupervisor::startedCount() const {
    const std::scoped_lock lock(mutex_);
    return processes_.size();
}

size_t SetupSupervisor::runningCount() const {
    const std::scoped_lock lock(mutex_);
    return running_.size();
}

bool SetupSupervisor::waitUntilGone() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [this] { return running_.empty(); });
}

bool SetupSupervisor::settle() {
    if (startedCount() == 0) return false;

    constexpr std::chrono::milliseconds kInterval{2};
    bool idle = true;
    const auto atRest = [&] { return !(idle = waitUntilIdle()) || hasModuleCaughtUp(); };
    if (!pollUntil(atRest, Milliseconds{kInterval.count()}, kPatience / kInterval) || !idle) {
        container_.reportProblem("The set-up processes do not come to rest");
    }
    const std::scoped_lock lock(mutex_);
    return std::exchange(settledEvents_, events_) != events_;
}

/// A process reads the line in order, so it is idle when it replies to a probe with nothing before the reply.
bool SetupSupervisor::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    const auto allReplied = [this] {
        return std::ranges::none_of(running_, [](const auto& entry) { return entry.second.probed; });
    };
    for (;;) {
        const size_t before = events_;
        for (auto& [process, status] : running_) {
            status.probed = true;
            process->send(Signal::Probe);
        }
        if (!changed_.wait_for(lock, kPatience, allReplied)) return false;
        if (events_ == before) return true;
    }
}

bool SetupSupervisor::hasModuleCaughtUp() const {
    const Transcript& module = container_.transcript();
    const std::scoped_lock lock(mutex_);
    // The module closes its end once it has dealt with the end of a process.
    if (module.countLogged(kChannelOpened) != module.countLogged(kChannelClosed) + running_.size()) return false;

    const auto lastHasArrived = [&](const auto& entry) {
        const std::string& lastSent = entry.second.lastSent;
        return lastSent.empty() || module.countLogged(std::string(kReceived) + lastSent) > 0;
    };
    return running_.empty() || (std::ranges::all_of(running_, lastHasArrived) &&
                                module.countLogged(kHandled) >= module.countLogged(kReceived));
}

void SetupSupervisor::stop() {
    heal();
    if (waitUntilGone()) return;
    container_.reportProblem("A set-up process outlives the module");
    kill();
}

void SetupSupervisor::onPacket(SetupProcess& process, const PipePacket& packet) {
    const std::scoped_lock lock(mutex_);
    Status& status = running_.at(&process);
    switch (static_cast<Signal>(packet.packetType)) {
        case Signal::Idle: status.probed = false; return changed_.notify_all();
        case Signal::Connected: status.connected = true; break;
        case Signal::Request: decide(process, forProcess(nameOf(packet.text), packet.text), packet.packetTag); break;
        case Signal::Step: decide(process, forProcess("step", packet.text), packet.packetTag); break;
        case Signal::Sent:
            status.lastSent = packet.text;
            record({.name = nameOf(packet.text), .xml = packet.text, .sourceID = kProgramName}, Direction::ToModule);
            break;
        default: container_.reportProblem("A set-up process sent a signal that is not its to send");
    }
    ++events_;
}

void SetupSupervisor::onExit(SetupProcess& process, bool sound) {
    if (!sound) container_.reportProblem("A set-up process failed");
    const std::scoped_lock lock(mutex_);
    running_.erase(&process);
    ++events_;
    changed_.notify_all();
}

void SetupSupervisor::decide(SetupProcess& process, const Message& point, std::uint32_t question) {
    record(point, Direction::FromModule);
    const auto rule = std::find_if(rules_.rbegin(), rules_.rend(),
                                   [&](const Rule& each) { return each.timesLeft > 0 && each.match(point); });
    if (rule == rules_.rend()) return process.send(Signal::Proceed, {}, question);
    --rule->timesLeft;
    rule->action(process, question);
}

void SetupSupervisor::record(const Message& message, Direction direction) {
    transcript_.answer(transcript_.record(message, direction), {});
}

}  // namespace sandbox
