#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sandbox/layer/LayerApplet.h"

namespace sandbox {

class ContentFolder;
class DeploymentLock;
class InstalledPayloads;
class RunningPrograms;

/// The part of the layer's updater that downloads an update and unpacks it over its product, with progress. An
/// installation stops and asks while a conflicting program runs.
class UpdateInstaller {
public:
    UpdateInstaller(LayerApplet& layer, const ContentFolder& content, const InstalledPayloads& payloads,
                    const DeploymentLock& lock, const RunningPrograms& programs);

    /// Makes the next download or installation end in this error before it has changed anything.
    void failNextDownload(const std::string& errorType) { nextDownloadError_.set(errorType); }
    void failNextInstallation(const std::string& errorType) { nextInstallError_.set(errorType); }

private:
    /// An error that a test orders from its own thread.
    class PlannedError {
    public:
        void set(std::string errorType);
        std::string take();

    private:
        std::mutex mutex_;
        std::string errorType_;
    };

    /// One download or installation.
    struct Job {
        std::shared_ptr<NativeSession> session;
        std::string refId;
        int percent = 0;
    };
    using JobPtr = std::shared_ptr<Job>;
    using Step = void (UpdateInstaller::*)(const JobPtr&);

    XMLNodePtr start(const LayerRequest& request, Step step);
    XMLNodePtr userAction(const LayerRequest& request);
    /// Does nothing when the job has been cancelled or replaced by then.
    void continueLater(const JobPtr& job, Step step);

    void download(const JobPtr& job);
    void install(const JobPtr& job);
    /// Returns the type of the error, or nothing.
    std::string apply(const Job& job) const;
    /// The layer's list of those of the session's conflicting programs that run; nothing when the file that names
    /// them cannot be read.
    std::optional<std::string> blockingPrograms(const NativeSession& session) const;
    void fail(const Job& job, const std::string& message, const std::string& errorType);

    LayerApplet& layer_;
    const ContentFolder& content_;
    const InstalledPayloads& payloads_;
    const DeploymentLock& lock_;
    const RunningPrograms& programs_;
    PlannedError nextDownloadError_;
    PlannedError nextInstallError_;
    // By session key.
    std::map<std::string, JobPtr> jobs_;
    std::map<std::string, std::string> conflictFiles_;
};

}  // namespace sandbox
