#include "sandbox/layer/LayerApplet.h"

#include <filesystem>

#include "sandbox/container/Container.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

constexpr const char* kAppletID = "Tarnwick_IL";

XMLNodePtr newOutput() {
    return XMLNodePtr::createNodeWithNameAndValue("output");
}

}  // namespace

XMLNodePtr NativeSession::output() const {
    return newOutput().add("SessionKey", key).add("sessionType", type);
}

XMLNodePtr success() {
    return newOutput().add("result", "success");
}

XMLNodePtr failure(const std::string& errorType) {
    return newOutput().add("result", "error").add("errorType", errorType);
}

LayerApplet::LayerApplet(Container& container) : container_(container), thread_(container.newThread()) {
    onMessage("startApplet", [](const LayerRequest&) { return success(); });
    onMessage("closeApplet", [this](const LayerRequest&) {
        while (!sessions_.empty()) closeSession(std::shared_ptr(sessions_.begin()->second));
        return success();
    });
    onMessage("createSession", [this](const LayerRequest& request) { return createSession(request); });
    onMessage("closeSessionSync", [this](const LayerRequest& request) {
        if (!request.session) return failure("InvalidSession");
        closeSession(request.session);
        return success();
    });
    onMessage("closeSessionAsync", [this](const LayerRequest& request) {
        if (!request.session) return failure("InvalidSession");
        closeSession(request.session);
        post("CloseSessionResult", request.session->output().add("result", "success"));
        return success();
    });
    onJob("resetNativeSession", [this](const LayerRequest& request) {
        endWork(*request.session);
        return success();
    });
}

void LayerApplet::onMessage(const std::string& name, Operation operation) {
    const std::scoped_lock lock(mutex_);
    messages_[name] = std::move(operation);
}

void LayerApplet::onJob(const std::string& name, Operation operation) {
    const std::scoped_lock lock(mutex_);
    jobs_[name] = std::move(operation);
}

void LayerApplet::onSessionEnd(std::function<void(const NativeSession&)> cleanUp) {
    const std::scoped_lock lock(mutex_);
    cleanUps_.push_back(std::move(cleanUp));
}

void LayerApplet::later(const std::shared_ptr<NativeSession>& session, std::function<void()> step) {
    thread_.run([this, session, generation = session->generation, step = std::move(step)] {
        const std::scoped_lock lock(mutex_);
        if (session->generation == generation) step();
    });
}

void LayerApplet::post(const std::string& name, const XMLNodePtr& output) {
    container_.post({.name = name, .xml = output.getXMLStringOfNode(), .sourceID = kAppletID, .isAsync = true});
}

size_t LayerApplet::openSessionCount() const {
    const std::scoped_lock lock(mutex_);
    return sessions_.size();
}

std::optional<std::string> LayerApplet::receive(const Message& message) {
    if (message.targetID != kAppletID) return std::nullopt;
    const std::scoped_lock lock(mutex_);

    LayerRequest request{.args = message.document().getRootNode()};
    if (const auto open = sessions_.find(request.argument("SessionKey")); open != sessions_.end()) {
        request.session = open->second;
    }

    const bool isJob = message.name == "PerformSessionJob";
    const std::string name = isJob ? request.argument("operation") : message.name;
    const auto& table = isJob ? jobs_ : messages_;
    const auto operation = table.find(name);
    if (operation == table.end()) {
        container_.reportProblem("The interface layer has no operation \"" + name + "\"");
        return failure("UnknownOperation").getXMLStringOfNode();
    }
    return (isJob && !request.session ? failure("InvalidSession") : operation->second(request)).getXMLStringOfNode();
}

XMLNodePtr LayerApplet::createSession(const LayerRequest& request) {
    const std::string key = StringUtils::createGUIDString();
    const std::string folder = FileUtils::appendPath(FileUtils::getTempFolderPath(), key);
    if (!FileUtils::createDirectoryTree(folder)) return failure("writePermissionFailure");
    const auto& session = sessions_[key] =
        std::make_shared<NativeSession>(NativeSession{key, request.argument("sessionType"), folder});
    return session->output().add("result", "success").add("tempPath", folder);
}

void LayerApplet::endWork(NativeSession& session) const {
    ++session.generation;
    for (const auto& cleanUp : cleanUps_) cleanUp(session);
}

void LayerApplet::closeSession(const std::shared_ptr<NativeSession>& session) {
    endWork(*session);
    sessions_.erase(session->key);
    std::error_code ignored;
    std::filesystem::remove_all(session->tempPath, ignored);
}

}  // namespace sandbox
