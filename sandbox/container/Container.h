#pragma once

#include <condition_variable>
#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/container/Applet.h"
#include "sandbox/container/Gate.h"
#include "sandbox/container/Peer.h"
#include "sandbox/container/TaskThread.h"
#include "sandbox/container/Transcript.h"

namespace sandbox {

/// Loads the library, routes messages between it and the peers, and keeps the transcript. Safe to use from any thread.
class Container final : private Applet::Host {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    explicit Container(const std::string& libraryPath);
    ~Container() { stop(); }

    /// Peers are asked in the order of attachment; a message that none takes is answered "MethodNotFoundError".
    /// Attach them before initialize(), and call stop() before they are destroyed.
    void attach(Peer& peer) { peers_.push_back(&peer); }

    /// A thread for a peer's long work, which settle() waits for and stop() ends.
    TaskThread& newThread();

    // The module's life.

    int initialize(const std::string& appletFolder);
    int finalize();
    /// Opens every gate, finalizes a running module without letting it wait, and ends all threads.
    void stop();

    // Messages to the module. Those that come after finalize() are dropped.

    /// Delivers on the calling thread and returns the reply.
    std::string send(const Message& message);
    std::string send(const std::string& name, const std::string& xml = {}) { return send(Message{name, xml}); }
    /// Delivers later and in order, on a thread of the container.
    void post(Message message);

    /// Returns once the module has handled all it was sent and the peers have nothing left to do, so that a test can
    /// assert that something did not happen. Not while a gate from holdSends() is shut.
    void settle();

    // Faults. The newest rule that matches applies, `times` times.

    using Deliver = std::function<std::string(const Message&)>;
    template <typename Result>
    using Handler = std::function<Result(const Message& message, const Deliver& deliver)>;

    /// Stands between the module and the peers: `handler` gives the reply, with or without delivering to them.
    void interceptSends(Match match, Handler<std::string> handler, int times = kAlways);
    /// Answers in place of the peers, which never see the message.
    void replaceReply(Match match, std::string reply, int times = kAlways);
    /// Keeps the module's thread inside its send until the gate opens.
    Gate& holdSends(Match match, int times = kAlways);

    /// Stands between post() and the module: `handler` may deliver the message, another, several or none.
    void interceptPosts(Match match, Handler<void> handler, int times = kAlways);
    void dropPosts(Match match, int times = kAlways);
    /// Delays posted messages until the gate opens; others overtake them.
    Gate& holdPosts(Match match, int times = kAlways);

    /// Ends every rule and opens every gate.
    void heal();

    // What happened.

    Transcript& transcript() { return transcript_; }
    const Applet& applet() const { return applet_; }

    /// Names a text that must reach neither the log nor a message that may be logged.
    void addSecret(std::string secret);
    /// Fails the run, for a peer that was sent something it cannot accept.
    void reportProblem(std::string problem);
    /// Malformed outgoing documents, leaked secrets, defects that the module logged, and what peers reported.
    std::vector<std::string> problems() const;

private:
    template <typename Result>
    struct Rule {
        Match match;
        Handler<Result> handler;
        int timesLeft;
    };

    std::string onSend(const Message& message) override;
    void onLog(int level, std::string classTag, std::string text) override;

    template <typename Result>
    Handler<Result> takeHandler(std::vector<Rule<Result>>& rules, const Message& message);

    std::string askPeers(const Message& message) const;
    std::string callModule(const Message& message);
    void waitForWorker();
    std::vector<TaskThread*> threads();
    Gate& newGate();
    void checkForSecrets(const std::string& text, const std::string& place);

    Transcript transcript_;
    Applet applet_;
    std::vector<Peer*> peers_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool running_ = false;
    int callsInFlight_ = 0;
    size_t probesSent_ = 0;  ///< Every message of the probe's name that reached the module, whoever sent it.
    size_t probesHandled_ = 0;
    std::vector<Rule<std::string>> sendRules_;
    std::vector<Rule<void>> postRules_;
    std::list<Gate> gates_;
    std::vector<std::string> secrets_;
    std::vector<std::string> problems_;
    std::list<TaskThread> threads_;
    TaskThread& router_ = newThread();
};

}  // namespace sandbox
