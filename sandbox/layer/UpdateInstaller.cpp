#include "sandbox/layer/UpdateInstaller.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "sandbox/Archive.h"
#include "sandbox/layer/ContentFolder.h"
#include "sandbox/layer/DeploymentLock.h"
#include "sandbox/layer/InstalledPayloads.h"
#include "sandbox/layer/RunningPrograms.h"
#include "sandbox/layer/Updater.h"
#include "util/DigestCacheFile.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

constexpr int kPercentPerStep = 25;

std::string packagePath(const NativeSession& session, const std::string& refId) {
    return FileUtils::appendPath(session.tempPath, sha1HexDigest(refId) + ".zip");
}

XMLNodePtr errorReport(const NativeSession& session, const std::string& errorType) {
    return session.output().add("result", "error").add("errorType", errorType);
}

}  // namespace

void UpdateInstaller::PlannedError::set(std::string errorType) {
    const std::scoped_lock lock(mutex_);
    errorType_ = std::move(errorType);
}

std::string UpdateInstaller::PlannedError::take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(errorType_, {});
}

UpdateInstaller::UpdateInstaller(LayerApplet& layer, const ContentFolder& content, const InstalledPayloads& payloads,
                                 const DeploymentLock& lock, const RunningPrograms& programs)
    : layer_(layer), content_(content), payloads_(payloads), lock_(lock), programs_(programs) {
    layer.onJob("downloadUpdates",
                [this](const LayerRequest& request) { return start(request, &UpdateInstaller::download); });
    layer.onJob("installUpdates",
                [this](const LayerRequest& request) { return start(request, &UpdateInstaller::install); });
    layer.onJob("userAction", [this](const LayerRequest& request) { return userAction(request); });
    layer.onJob("setConflictingProcessData", [this](const LayerRequest& request) {
        conflictFiles_[request.session->key] = request.argument("conflictingProcessData");
        return success();
    });
    layer.onSessionEnd([this](const NativeSession& session) {
        jobs_.erase(session.key);
        conflictFiles_.erase(session.key);
    });
}

XMLNodePtr UpdateInstaller::start(const LayerRequest& request, Step step) {
    const auto job = std::make_shared<Job>(Job{request.session, request.args.text("updates/refid")});
    continueLater(jobs_[request.session->key] = job, step);
    return success();
}

XMLNodePtr UpdateInstaller::userAction(const LayerRequest& request) {
    const NativeSession& session = *request.session;
    if (request.argument("userAction") == "cancel") {
        jobs_.erase(session.key);
        layer_.post("cancelComplete", session.output().add("result", "success"));
        return success();
    }
    if (!jobs_.contains(session.key)) return failure("NoInstallation");
    continueLater(jobs_[session.key], &UpdateInstaller::install);
    return success();
}

void UpdateInstaller::continueLater(const JobPtr& job, Step step) {
    layer_.later(job->session, [this, job, step] {
        const auto current = jobs_.find(job->session->key);
        if (current != jobs_.end() && current->second == job) (this->*step)(job);
    });
}

void UpdateInstaller::download(const JobPtr& job) {
    constexpr const char* kError = "UpdateDownloadError";
    if (const std::string planned = nextDownloadError_.take(); !planned.empty()) return fail(*job, kError, planned);
    const std::optional<std::string> package = content_.fetch(Updater::packageUrl(job->refId));
    if (!package) return fail(*job, kError, "InvalidUrl");

    job->percent += kPercentPerStep;
    const bool complete = job->percent == 100;
    if (complete && !FileUtils::writeFile(packagePath(*job->session, job->refId), *package)) {
        return fail(*job, kError, "UpdateWritePermissionFailure");
    }
    layer_.post("UpdateDownloadProgress", job->session->output()
                                              .add("result", "success")
                                              .add("bytesDownloaded", package->size() * job->percent / 100)
                                              .add("downloadComplete", complete));
    if (!complete) continueLater(job, &UpdateInstaller::download);
}

void UpdateInstaller::install(const JobPtr& job) {
    constexpr const char* kError = "UpdaterInstallError";
    const NativeSession& session = *job->session;
    if (const std::string planned = nextInstallError_.take(); !planned.empty()) return fail(*job, kError, planned);
    if (!lock_.isHeldBy(session)) return fail(*job, kError, "MSIInstallationInProgress");
    const std::optional<std::string> blocking = blockingPrograms(session);
    if (!blocking) return fail(*job, kError, "ConflictingProcessDataError");
    if (!blocking->empty()) {
        // The job stays, for the user's "continue" or "cancel".
        return layer_.post(kError,
                           errorReport(session, "ConflictingProcessError").add("conflicting_process", *blocking));
    }

    job->percent += kPercentPerStep;
    const bool complete = job->percent == 100;
    if (const std::string error = complete ? apply(*job) : ""; !error.empty()) return fail(*job, kError, error);
    layer_.post(
        "UpdateInstallProgress",
        session.output().add("result", "success").add("percentage", job->percent).add("installComplete", complete));
    if (!complete) continueLater(job, &UpdateInstaller::install);
}

std::string UpdateInstaller::apply(const Job& job) const {
    const XMLNodePtr update =
        Updater::tracker(content_).getRootNode().childWithAttribute("UpdateRef", "RefID", job.refId);
    const std::vector<std::string> channels = update.stringValueListForXQuery(".//ChannelID");
    for (InstalledPayload& payload : payloads_.all()) {
        if (std::ranges::count(channels, payload.channelId) == 0) continue;
        if (!unpackArchive(packagePath(*job.session, job.refId), payload.installDir)) return "ExtractionError";
        payload.updates.insert(job.refId);
        payloads_.record(payload);
        return {};
    }
    return "UpdateNotApplicable";
}

std::optional<std::string> UpdateInstaller::blockingPrograms(const NativeSession& session) const {
    const auto file = conflictFiles_.find(session.key);
    if (file == conflictFiles_.end()) return std::string();
    const XMLParser processes = XMLParser::fromFile(file->second);
    if (!processes) return std::nullopt;
    std::vector<std::string> entries;
    for (const std::string& code : processes.stringValueListForXQuery("//ProcessDisplayName")) {
        if (const auto name = programs_.nameOf(code)) entries.push_back("block:" + *name);
    }
    return StringUtils::join(entries, "{|}");
}

void UpdateInstaller::fail(const Job& job, const std::string& message, const std::string& errorType) {
    layer_.post(message, errorReport(*job.session, errorType));
    jobs_.erase(job.session->key);
}

}  // namespace sandbox
