/*
 * Runs the module and carries messages between it and the peers. send() calls the module directly
 * and post() does so from router_; what the module sends arrives in onSend(), where a test's rule
 * or else the peers answer. The transcript records the traffic, and problems_ collects what went
 * wrong. One mutex guards the rules, counters and lists, and it is released around calls into the
 * module, because these call back into this class. settle() waits until all parties are at rest.
 */
#include "sandbox/container/Container.h"

#include <algorithm>

namespace sandbox {
namespace {

// The worker logs this message and does nothing else with it, which shows how far it has come in its queue.
const Message kProbe{"PeriodicRefresh"};
constexpr std::string_view kProbeLogLine = "Message received - PeriodicRefresh";

}  // namespace

Container::Container(const std::string& libraryPath) : applet_(libraryPath, *this) {}

TaskThread& Container::newThread() {
    const std::scoped_lock lock(mutex_);
    return threads_.emplace_back();
}

int Container::initialize(const std::string& appletFolder) {
    const XMLParser init = XMLParser::withRoot("CommandLineArguments");
    init.getRootNode()
        .add("appletID", "Tarnwick_BL")
        .add("appletVersion", "1.0")
        .add("appletInstanceID", "1")
        .add("appletDIR", appletFolder);
    {
        const std::scoped_lock lock(mutex_);
        // Set before the call, because callModule() drops messages while this is false and the
        // module may already be sent some during its start.
        running_ = true;
    }
    // waitForWorker() counts log lines, so it depends on the logger.
    return applet_.initialize(init.getXMLString(), /*withLogger=*/true);
}

int Container::finalize() {
    const int result = applet_.finalize();
    std::unique_lock lock(mutex_);
    // Turned off only after the module has finalized. From here new calls are refused and
    // waitForWorker() gives up; the wait below then lets the calls already inside the module
    // return.
    running_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return callsInFlight_ == 0; });
    return result;
}

void Container::stop() {
    // Opens the gates first, so that no held message keeps the module from finalizing. A second
    // stop() is harmless: it finds the module not running and goes straight to the threads.
    heal();
    std::unique_lock lock(mutex_);
    const bool wasRunning = running_;
    // send() and finalize() lock the same mutex.
    lock.unlock();
    if (wasRunning) {
        send("Relaunching");
        finalize();
    }
    for (TaskThread* thread : threads()) thread->stop();
}

std::string Container::send(const Message& message) {
    // Recorded before the call, so that the message stands ahead of those the module sends while
    // handling it; the reply is added to the entry afterwards.
    const size_t index = transcript_.record(message, Direction::ToModule);
    std::string reply = callModule(message);
    transcript_.answer(index, reply);
    return reply;
}

void Container::post(Message message) {
    message.isAsync = true;
    // The rule is looked up when the router reaches the message, not when it is posted. With a
    // rule, its handler decides whether the message is delivered at all.
    router_.run([this, message = std::move(message)] {
        const Deliver deliver = [this](const Message& delivered) { return send(delivered); };
        if (const auto handler = takeHandler(postRules_, message)) {
            handler(message, deliver);
        } else {
            deliver(message);
        }
    });
}

void Container::settle() {
    // One quiet round can miss a message that the worker queued for itself behind the probe.
    for (int quietRounds = 0; quietRounds < 2;) {
        const size_t before = transcript_.size();
        for (TaskThread* thread : threads()) thread->drain();
        router_.drain();
        waitForWorker();
        // Counts instead of stopping at the first match, so that each peer gets its turn to
        // settle. A round that is not quiet starts the count again: quiet, busy, quiet, quiet
        // makes four rounds.
        const bool peersWorked = std::ranges::count_if(peers_, &Peer::settle) > 0;
        quietRounds = transcript_.size() == before && !peersWorked ? quietRounds + 1 : 0;
    }
}

void Container::interceptSends(Match match, Handler<std::string> handler, int times) {
    const std::scoped_lock lock(mutex_);
    sendRules_.push_back({std::move(match), std::move(handler), times});
}

void Container::replaceReply(Match match, std::string reply, int times) {
    interceptSends(
        std::move(match), [reply = std::move(reply)](const Message&, const Deliver&) { return reply; }, times);
}

Gate& Container::holdSends(Match match, int times) {
    Gate& gate = newGate();
    const auto hold = [&gate](const Message& message, const Deliver& peers) {
        gate.pass();
        return peers(message);
    };
    interceptSends(std::move(match), hold, times);
    return gate;
}

void Container::interceptPosts(Match match, Handler<void> handler, int times) {
    const std::scoped_lock lock(mutex_);
    postRules_.push_back({std::move(match), std::move(handler), times});
}

void Container::dropPosts(Match match, int times) {
    interceptPosts(
        std::move(match), [](const Message&, const Deliver&) {}, times);
}

Gate& Container::holdPosts(Match match, int times) {
    Gate& gate = newGate();
    const auto hold = [this, &gate](const Message& message, const Deliver& deliver) {
        // Blocking here would hold up the posts behind this one, so a closed gate keeps a task
        // instead. That task calls send() and so does not meet the post rules again.
        const auto deliverLater = [this, message] { router_.run([this, message] { send(message); }); };
        if (!gate.defer(deliverLater)) deliver(message);
    };
    interceptPosts(std::move(match), hold, times);
    return gate;
}

void Container::heal() {
    const std::scoped_lock lock(mutex_);
    sendRules_.clear();
    postRules_.clear();
    // Gates are opened but not removed, because handlers that are still running hold references to
    // them.
    for (Gate& gate : gates_) gate.open();
}

void Container::addSecret(std::string secret) {
    const std::scoped_lock lock(mutex_);
    secrets_.push_back(std::move(secret));
}

void Container::reportProblem(std::string problem) {
    const std::scoped_lock lock(mutex_);
    problems_.push_back(std::move(problem));
}

std::vector<std::string> Container::problems() const {
    const std::scoped_lock lock(mutex_);
    return problems_;
}

std::string Container::onSend(const Message& message) {
    const size_t index = transcript_.record(message, Direction::FromModule);
    // Only text that starts like a document has to parse as one; other payloads pass as plain
    // text.
    if (message.xml.starts_with('<') && !message.document()) reportProblem("Malformed document in " + message.name);
    if (message.enableLog) checkForSecrets(message.xml, "the loggable message " + message.name);

    const Deliver peers = [this](const Message& delivered) { return askPeers(delivered); };
    const auto handler = takeHandler(sendRules_, message);
    std::string reply = handler ? handler(message, peers) : peers(message);

    if (message.enableLog) checkForSecrets(reply, "the reply to the loggable message " + message.name);
    transcript_.answer(index, reply);
    return reply;
}

void Container::onLog(int level, std::string classTag, std::string text) {
    if (classTag == "HostMessageHandler" && text == kProbeLogLine) {
        // The lock ends with this block, since the checks below take it themselves.
        const std::scoped_lock lock(mutex_);
        ++probesHandled_;
        changed_.notify_all();
    }
    if (classTag == "Defect") reportProblem(text);
    checkForSecrets(text, "a log line of " + classTag);
    transcript_.record({level, std::move(classTag), std::move(text)});
}

template <typename Result>
Container::Handler<Result> Container::takeHandler(std::vector<Rule<Result>>& rules, const Message& message) {
    const std::scoped_lock lock(mutex_);
    // Searches from the back, so the newest rule wins. If a rule for five messages is followed by
    // one for a single message, the first match goes to the newer rule and the next to the older.
    // The handler is returned as a copy and runs without the lock.
    const auto rule = std::find_if(rules.rbegin(), rules.rend(),
                                   [&](const Rule<Result>& each) { return each.timesLeft > 0 && each.match(message); });
    if (rule == rules.rend()) return nullptr;
    --rule->timesLeft;
    return rule->handler;
}

std::string Container::askPeers(const Message& message) const {
    // The first peer that returns a reply ends the search, so the order of peers_ matters when two
    // know the same message.
    for (Peer* peer : peers_) {
        if (auto reply = peer->receive(message)) return std::move(*reply);
    }
    return "MethodNotFoundError";
}

std::string Container::callModule(const Message& message) {
    std::unique_lock lock(mutex_);
    // The check and the count share one lock, so finalize() cannot see zero calls while one is
    // about to enter the module.
    if (!running_) return {};
    ++callsInFlight_;
    // The worker logs a message of the probe's name from anyone else just as it logs the probe.
    if (message.name.substr(0, message.name.find('\0')) == kProbe.name) ++probesSent_;
    lock.unlock();

    std::string reply = applet_.processMessage(message);

    lock.lock();
    --callsInFlight_;
    changed_.notify_all();
    return reply;
}

void Container::waitForWorker() {
    callModule(kProbe);

    std::unique_lock lock(mutex_);
    // Once as many probes are logged as were sent, what was queued ahead of them has been handled.
    // The count may exceed this number, because other threads can send the same message meanwhile.
    const size_t probes = probesSent_;
    if (!changed_.wait_for(lock, kPatience, [&] { return !running_ || probesHandled_ >= probes; })) {
        // Written directly, since reportProblem() would lock the mutex that is already held.
        problems_.emplace_back("The worker does not come to rest");
    }
}

std::vector<TaskThread*> Container::threads() {
    const std::scoped_lock lock(mutex_);
    std::vector<TaskThread*> all;
    // Callers drain or stop the threads through these pointers without the lock, which the tasks
    // on those threads need for their own messages.
    for (TaskThread& thread : threads_) all.push_back(&thread);
    return all;
}

Gate& Container::newGate() {
    const std::scoped_lock lock(mutex_);
    return gates_.emplace_back();
}

void Container::checkForSecrets(const std::string& text, const std::string& place) {
    const std::scoped_lock lock(mutex_);
    const auto leaked = [&](const std::string& secret) { return text.find(secret) != std::string::npos; };
    // Names only the place, so the report does not repeat the secret.
    if (std::ranges::any_of(secrets_, leaked)) problems_.push_back("A secret is in " + place);
}

}  // namespace sandbox
