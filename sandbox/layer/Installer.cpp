#include "sandbox/layer/Installer.h"

#include <utility>

namespace sandbox {
namespace {

constexpr int kPercentPerStep = 20;

XMLNodePtr exitReport(const NativeSession& session, int exitCode) {
    const XMLNodePtr output = session.output().add("result", exitCode == 0 ? "success" : "error");
    if (exitCode != 0) output.add("errorType", "JXCode");
    return output.add("exitCode", exitCode);
}

}  // namespace

Installer::Installer(LayerApplet& layer, const InstalledPayloads& payloads, DeploymentLock& lock)
    : layer_(layer), payloads_(payloads), lock_(lock) {
    layer.onJob("startInstallation", [this](const LayerRequest& request) {
        const auto run = std::make_shared<Run>(Run{
            .session = request.session, .deployment = Deployment(request.args), .stalled = stallNext_.exchange(false)});
        runs_[request.session->key] = run;
        continueLater(run);
        return success();
    });
    layer.onJob("resumeCurrentInstallation", [this](const LayerRequest& request) {
        const auto run = runOf(*request.session);
        if (!run) return failure("NoInstallation");
        continueLater(run);
        return success();
    });
    layer.onJob("abortCurrentInstallation", [this](const LayerRequest& request) {
        if (const auto run = runOf(*request.session)) end(*run, InstallerExitCode::Aborted);
        return success();
    });
}

void Installer::continueLater(const std::shared_ptr<Run>& run) {
    layer_.later(run->session, [this, run] {
        if (runOf(*run->session) == run) step(run);
    });
}

void Installer::releaseStalledRuns() {
    const std::scoped_lock lock(stalledMutex_);
    for (const std::shared_ptr<Run>& run : std::exchange(stalled_, {})) {
        layer_.later(run->session, [this, run] {
            run->stalled = false;
            if (runOf(*run->session) == run) step(run);
        });
    }
}

void Installer::step(const std::shared_ptr<Run>& run) {
    if (run->stalled) {
        const std::scoped_lock lock(stalledMutex_);
        stalled_.push_back(run);
        return;
    }
    const NativeSession& session = *run->session;
    if (run->percent + kPercentPerStep < 100) {
        run->percent += kPercentPerStep;
        layer_.post("InstallProgress", session.output()
                                           .add("result", "success")
                                           .add("installationPercent", run->percent)
                                           .add("isComplete", false));
        return continueLater(run);
    }

    const int exitCode = nextFailure_.exchange(0);
    if (exitCode == kBlockedByProcess) {
        return layer_.post(
            "InstallError",
            exitReport(session, exitCode).add("conflicting_process", std::string("block:") + kBlockingProcess));
    }
    end(*run, exitCode != 0 ? InstallerExitCode{exitCode} : run->deployment.perform(payloads_));
}

void Installer::end(const Run& run, InstallerExitCode exitCode) {
    runs_.erase(run.session->key);
    // A removal is one of several steps, and the module gives the lock back after the last.
    if (!run.deployment.isRemoval()) lock_.release(*run.session);
    layer_.post("InstallProgress", exitReport(*run.session, static_cast<int>(exitCode)).add("isComplete", true));
}

std::shared_ptr<Installer::Run> Installer::runOf(const NativeSession& session) const {
    const auto entry = runs_.find(session.key);
    return entry == runs_.end() ? nullptr : entry->second;
}

}  // namespace sandbox
