#pragma once

#include <optional>
#include <string>

#include "sandbox/setup/Supervision.h"
#include "sandbox/setup/program/Operation.h"
#include "sessions/SessionStates.h"

namespace sandbox {

/// The set-up process's side of the pipes. It asks the sandbox before it acts on a request or takes a step.
class Conversation {
public:
    using Pipe = orvane::Pellworth::platform::Pipe;

    Conversation(const Pipe& supervision, Pipe fromModule, Pipe toModule)
        : supervision_(supervision), fromModule_(std::move(fromModule)), toModule_(std::move(toModule)) {}

    /// Returns when the module has closed its pipes, as it does after "Quit", or the sandbox has gone.
    void run();

private:
    using ProgressType = orvane::Pellworth::QDProgressType;

    /// What a step comes to; as a *fault*, what the sandbox wants reported in place of a step or a request.
    struct Outcome {
        ProgressType progressType = ProgressType::FatalError;
        int errorCode = 0;
        std::string details;
    };

    /// Both are false at the end of the stream.
    bool readRequest();
    bool readSupervision();
    void takeAnswer(std::uint32_t question, const std::optional<Outcome>& fault);

    void serve(const XMLParser& request, const std::optional<Outcome>& fault);
    void begin(const std::string& request, const XMLNodePtr& data);
    void control(const std::string& request, const std::string& action);
    void askToStep(const Operation& operation);
    void step(Operation& operation, std::optional<Outcome> fault);

    /// A success, unless it has a code.
    void respond(const std::string& request, std::optional<int> errorCode = std::nullopt);
    void reportProgress(const Operation& operation, const Outcome& outcome);
    XMLParser newMessage(const std::string& name) const;
    void send(const std::string& text);

    const Pipe& supervision_;
    const Pipe fromModule_;
    const Pipe toModule_;

    // The questions that are open; 0 for none.
    std::uint32_t requestQuestion_ = 0;
    std::uint32_t stepQuestion_ = 0;
    std::uint32_t questionsAsked_ = 0;
    XMLParser request_;

    std::string sessionId_;
    /// One without an open question waits for a retry.
    std::optional<Operation> operation_;
};

}  // namespace sandbox
