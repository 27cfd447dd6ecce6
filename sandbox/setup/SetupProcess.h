#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/setup/Supervision.h"

namespace sandbox {

/// A child process with a supervision line. It does not outlive this object. Safe to use from any thread.
class SetupProcess {
public:
    /// Both run on a thread of this object, which ends with the second.
    struct Listener {
        std::function<void(SetupProcess&, const orvane::Pellworth::PipePacket&)> onPacket;
        /// `sound` is false when the process failed by itself.
        std::function<void(SetupProcess&, bool sound)> onExit;
    };

    /// Null when the program cannot be started.
    static std::unique_ptr<SetupProcess> start(const std::vector<std::string>& command, Listener listener);
    ~SetupProcess();

    void send(Supervision::Signal signal, std::string text = {}, std::uint32_t tag = 0);
    void kill();

private:
    SetupProcess(pid_t id, orvane::Pellworth::platform::Pipe line, Listener listener);

    void listen(const Listener& listener);

    std::mutex mutex_;
    /// 0 once the process has been waited for, and the number may be another's.
    pid_t id_;
    const orvane::Pellworth::platform::Pipe line_;
    std::thread thread_;
};

}  // namespace sandbox
