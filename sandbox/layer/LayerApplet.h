#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/container/Peer.h"

namespace sandbox {

class Container;
class TaskThread;

/// A native session, from "createSession" until it is closed.
struct NativeSession {
    std::string key;
    std::string type;
    std::string tempPath;
    /// Counts the resets, each of which ends the work that was under way.
    int generation = 0;

    /// An `output` document with this session's key and type.
    XMLNodePtr output() const;
};

/// One message or session job for the layer.
struct LayerRequest {
    /// The root of the `wqdargs` document; null when the body is empty.
    XMLNodePtr args;
    /// The open session that `SessionKey` names. Never null for a session job.
    std::shared_ptr<NativeSession> session;

    std::string argument(std::string_view name) const { return args.childText(name); }
};

/// An `output` document whose result is "success".
XMLNodePtr success();
/// An `output` document whose result is an error.
XMLNodePtr failure(const std::string& errorType);

/// The applet "Tarnwick_IL": its table of operations, its sessions and its background thread.
///
/// Each topic enters its operations when the layer is built. Operations and background steps run under one lock, so
/// a topic needs none of its own.
class LayerApplet final : public Peer {
public:
    /// Gives the synchronous reply, which may be null.
    using Operation = std::function<XMLNodePtr(const LayerRequest&)>;

    explicit LayerApplet(Container& container);

    /// Enters or replaces what is done for a message name.
    void onMessage(const std::string& name, Operation operation);
    /// Enters or replaces what is done for the `operation` of a "PerformSessionJob".
    void onJob(const std::string& name, Operation operation);
    /// Adds what is done when a session is closed or reset.
    void onSessionEnd(std::function<void(const NativeSession&)> cleanUp);

    /// Runs one step of long work on the background thread, unless the session is closed or reset before its turn.
    void later(const std::shared_ptr<NativeSession>& session, std::function<void()> step);
    /// Sends the module a native message.
    void post(const std::string& name, const XMLNodePtr& output);

    size_t openSessionCount() const;

    std::optional<std::string> receive(const Message& message) override;

private:
    XMLNodePtr createSession(const LayerRequest& request);
    void closeSession(const std::shared_ptr<NativeSession>& session);
    void endWork(NativeSession& session) const;

    Container& container_;
    TaskThread& thread_;
    mutable std::recursive_mutex mutex_;
    std::map<std::string, Operation> messages_;
    std::map<std::string, Operation> jobs_;
    std::vector<std::function<void(const NativeSession&)>> cleanUps_;
    std::map<std::string, std::shared_ptr<NativeSession>> sessions_;
};

}  // namespace sandbox
