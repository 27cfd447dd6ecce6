#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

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

private:
    struct Run {
        std::shared_ptr<NativeSession> session;
        Deployment deployment;
        int percent = 0;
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
    /// By session key.
    std::map<std::string, std::shared_ptr<Run>> runs_;
};

}  // namespace sandbox
