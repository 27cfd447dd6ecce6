#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/layer/Deployment.h"
#include "sandbox/layer/DeploymentLock.h"
#include "sandbox/layer/LayerApplet.h"

namespace sandbox {

/// The layer's installer: runs deployments with progress, and lets them be aborted or resumed.
class Installer {
public:
    /// The run does not end with this code: it names kBlockingProcess and waits to be resumed or aborted.
    static constexpr int kBlockedByProcess = 19;
    static constexpr const char* kBlockingProcess = "Busy Program";

    Installer(LayerApplet& layer, const InstalledPayloads& payloads, DeploymentLock& lock);

    /// Makes the next run stop with this exit code before it has changed anything.
    void failNextRun(int exitCode) { nextFailure_ = exitCode; }
    /// Makes the next run hang before its first step, until it is aborted or released.
    void stallNextRun() { stallNext_ = true; }
    /// Lets the runs that hang go on.
    void releaseStalledRuns();

private:
    struct Run {
        std::shared_ptr<NativeSession> session;
        Deployment deployment;
        int percent = 0;
        bool stalled = false;
    };

    void continueLater(const std::shared_ptr<Run>& run);
    void step(const std::shared_ptr<Run>& run);
    void end(const Run& run, InstallerExitCode exitCode);
    /// Null when the session has none under way.
    std::shared_ptr<Run> runOf(const NativeSession& session) const;

    LayerApplet& layer_;
    const InstalledPayloads& payloads_;
    DeploymentLock& lock_;
    std::atomic<int> nextFailure_ = 0;
    std::atomic<bool> stallNext_ = false;
    /// The runs that hang; a test releases them from its own thread.
    std::mutex stalledMutex_;
    std::vector<std::shared_ptr<Run>> stalled_;
    /// By session key.
    std::map<std::string, std::shared_ptr<Run>> runs_;
};

}  // namespace sandbox
