#pragma once

#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/container/Container.h"
#include "sandbox/setup/SetupProcess.h"
#include "sessions/SessionStates.h"

namespace sandbox {

using orvane::Pellworth::QDProgressType;

/// Starts the set-up processes, sees what they do and lets a test interfere. Safe to use from any thread.
///
/// A process stops at *points* and asks how to go on: at each request that it has received, under the request's
/// "MsgName", and before each `step` of an operation.
///
///     setup.refuse("qdtvbCreateSession", 105);
///     setup.report(SetupSupervisor::step("install", 50), QDProgressType::RecoverableError, 119);
class SetupSupervisor {
public:
    explicit SetupSupervisor(Container& container) : container_(container) {}

    /// The step that takes an "install", "update", "uninstall" or "repair" to 25, 50, 75 or 100 percent. Only the last
    /// changes the machine. Its document also has "/step/code" and "/step/version".
    static Match step(const std::string& operation, int percent);
    static Match anyStep() { return "step"; }

    /// For the elevation extension. False when the program cannot be started.
    bool start(const std::vector<std::string>& command);

    // Faults. The newest rule that matches a point applies, `times` times.

    /// The request is not carried out, and its response is a failure with this code.
    void refuse(Match request, int errorCode, int times = 1);
    /// The step is not taken, and this progress message is sent. A recoverable error waits for a retry of the step; the
    /// other types end the operation. `details` is the markup in "genericProgressMessage".
    void report(Match step, QDProgressType type, int errorCode = 0, const std::string& details = {}, int times = 1);
    /// Keeps the process at the point until the gate opens. One that is held before a step still takes requests.
    Gate& hold(Match point, int times = 1);
    void killAt(Match point, int times = 1);
    /// Ends every rule and opens every gate.
    void heal();

    /// Kills the processes that have connected, and returns when they have gone.
    void kill();
    /// Has each of them send the text to the module.
    void say(const std::string& text);

    // What happened.

    /// The points, as messages from the module, and what the processes sent to it.
    Transcript& transcript() { return transcript_; }
    size_t startedCount() const;
    size_t runningCount() const;
    /// False when patience runs out.
    bool waitUntilGone();

    /// Returns once each process has gone, is held or waits for the module, and the module has taken up all that they
    /// sent. True when one of them has done anything since the last call. Container::settle includes this.
    bool settle();
    /// For after the module has been finalized: a process that does not end now is a problem, and is killed.
    void stop();

private:
    using Action = std::function<void(SetupProcess&, std::uint32_t question)>;

    struct Rule {
        Match match;
        Action action;
        int timesLeft;
    };

    /// What is known of a process that runs.
    struct Status {
        bool connected = false;
        bool probed = false;
        std::string lastSent;
    };

    void addRule(Match match, Action action, int times);
    void onPacket(SetupProcess& process, const orvane::Pellworth::PipePacket& packet);
    void onExit(SetupProcess& process, bool sound);
    void decide(SetupProcess& process, const Message& point, std::uint32_t question);
    void record(const Message& message, Direction direction);
    bool waitUntilIdle();
    bool hasModuleCaughtUp() const;

    Container& container_;
    Transcript transcript_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Rule> rules_;
    std::list<Gate> gates_;
    std::map<SetupProcess*, Status> running_;
    /// Counts all that the processes do.
    size_t events_ = 0;
    size_t settledEvents_ = 0;
    /// Last, so that their threads have ended before the other members go.
    std::vector<std::unique_ptr<SetupProcess>> processes_;
};

}  // namespace sandbox
