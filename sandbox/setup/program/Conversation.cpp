/*
 * Waits on two pipes at once, the module's requests and the sandbox's line, in a single thread. A
 * request is parked and put to the sandbox as a question, and its answer leads through takeAnswer
 * to serve, which responds and may begin an operation. An operation advances the same way:
 * askToStep asks, the answer leads to step, and step reports progress and asks again until the
 * operation ends or waits for a retry. No method blocks for an answer, so requests are still taken
 * while a step is held. Everything for the module leaves through send.
 */
#include "sandbox/setup/program/Conversation.h"

#include <poll.h>
#include <unistd.h>

#include <array>

#include "util/StringUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;
using Supervision::Signal;

constexpr std::uint32_t kPacketType = 10;
constexpr std::uint32_t kPacketTag = 0xFFFF;
/// For a request that names another session, or does not fit what is going on.
constexpr int kInvalidRequest = 103;

// Whatever readPacket returns other than a packet becomes nullopt, which both callers treat as the
// end of the stream.
std::optional<PipePacket> read(const platform::Pipe& pipe) {
    auto received = readPacket(pipe);
    auto* packet = std::get_if<PipePacket>(&received);
    return packet != nullptr ? std::optional(std::move(*packet)) : std::nullopt;
}

}  // namespace

void Conversation::run() {
    Supervision::send(supervision_, Signal::Connected);
    for (bool open = true; open;) {
        // Requests are served one at a time, but the end of the module's pipe is noticed at once.
        const short wanted = requestQuestion_ == 0 ? POLLIN : 0;
        // Poll reports a hang-up even when no events are asked for, so the end of the module's
        // pipe still wakes the loop while a request awaits its answer.
        std::array<pollfd, 2> pipes{{{fromModule_.handle(), wanted, 0}, {supervision_.handle(), POLLIN, 0}}};
        // There is no time limit. A call that a signal interrupts is repeated, so a negative
        // result is a real error and ends the conversation.
        if (TEMP_FAILURE_RETRY(::poll(pipes.data(), pipes.size(), -1)) < 0) return;
        // The module's pipe goes first when both are ready. A packet on the other line stays
        // there, and the next poll reports it.
        open = pipes[0].revents != 0 ? readRequest() : readSupervision();
    }
}

bool Conversation::readRequest() {
    const auto packet = read(fromModule_);
    if (!packet) return false;
    // Kept until the answer comes, because takeAnswer gets only the number of the question and not
    // the request.
    request_ = XMLParser::fromString(packet->text);
    // Requests and steps draw on one counter that starts at 1, so 0 can mean "none" and an answer
    // fits only one of the two: request 1, its first step 2, the next request 3.
    requestQuestion_ = ++questionsAsked_;
    Supervision::send(supervision_, Signal::Request, packet->text, requestQuestion_);
    return true;
}

bool Conversation::readSupervision() {
    const auto packet = read(supervision_);
    if (!packet) return false;
    switch (static_cast<Signal>(packet->packetType)) {
        case Signal::Proceed: takeAnswer(packet->packetTag, std::nullopt); return true;
        case Signal::Fault: {
            const XMLNodePtr fault = XMLParser::fromString(packet->text).getRootNode();
            takeAnswer(packet->packetTag,
                       Outcome{static_cast<ProgressType>(StringUtils::stringToInt(fault.childText("progressType"))),
                               StringUtils::stringToInt(fault.childText("errorCode")), fault.childText("details")});
            return true;
        }
        case Signal::Say: send(packet->text); return true;
        case Signal::Probe: Supervision::send(supervision_, Signal::Idle); return true;
        // A signal that only the process itself sends, or an unknown one, ends the conversation.
        default: return false;
    }
}

/// The answer about a step of an operation that was dropped meanwhile matches neither question.
void Conversation::takeAnswer(std::uint32_t question, const std::optional<Outcome>& fault) {
    // The number is cleared first, which lets run poll for the next request again.
    if (question == requestQuestion_) {
        requestQuestion_ = 0;
        serve(request_, fault);
    } else if (question == stepQuestion_) {
        // Cleared before the step, because step may ask the next question and store its number
        // here.
        stepQuestion_ = 0;
        // A cancel drops the operation but leaves its number, so a late answer can still match and
        // must then do nothing.
        if (operation_) step(*operation_, fault);
    }
}

void Conversation::serve(const XMLParser& request, const std::optional<Outcome>& fault) {
    const std::string name = request.text("/QDSetupMsg/MsgName");
    const XMLNodePtr data = request.getNodeForXQuery("/QDSetupMsg/MsgData");
    // "Quit" gets no response, even with a fault, and run goes on until the pipe closes.
    if (name == "Quit") return operation_.reset();
    // Only the code of a fault counts for a request; its type and details are used for steps.
    if (fault) return respond(name, fault->errorCode);

    if (name == "qdtvbCreateSession") {
        // Set before the response, since newMessage copies it into each message. That is how the
        // module learns the id.
        sessionId_ = StringUtils::createGUIDString();
        respond(name);
    } else if (sessionId_.empty() || data.childText("sessionID") != sessionId_) {
        // Without the test for an empty id, a request with an empty "sessionID" would pass before
        // any session exists.
        respond(name, kInvalidRequest);
    } else if (name == "qdtvbTerminateSession") {
        operation_.reset();
        respond(name);
        // Cleared last, so that the response still names the session that it ends.
        sessionId_.clear();
    } else if (name == "qdtvbControlProgress") {
        control(name, data.childText("progressAction"));
    } else {
        begin(name, data);
    }
}

void Conversation::begin(const std::string& request, const XMLNodePtr& data) {
    const XMLNodePtr driverInfo = data.getNodeForXQuery("DeployInfo/DriverInfo");
    const std::string name = request == "qdtvbRepairProduct" ? "repair" : driverInfo.text("RequestInfo/workflowType");
    if (operation_ || name.empty()) return respond(request, kInvalidRequest);

    // Built aside first, so a refusal leaves operation_ empty and the next request can begin one.
    Operation operation(name, driverInfo);
    if (operation.hasNothingToDo()) return respond(request, static_cast<int>(SetupError::NothingToDo));
    const Operation& begun = operation_.emplace(std::move(operation));
    respond(request);
    askToStep(begun);
}

// A retry is accepted only while no step question is open, which is the state after a recoverable
// error. Otherwise two questions would stand for the same step.
void Conversation::control(const std::string& request, const std::string& action) {
    if (operation_ && action == "QDTVB_DO_CANCEL") {
        respond(request);
        reportProgress(*operation_, {ProgressType::Ended});
        operation_.reset();
    } else if (operation_ && action == "QDTVB_DO_RETRY" && stepQuestion_ == 0) {
        respond(request);
        askToStep(*operation_);
    } else {
        respond(request, kInvalidRequest);
    }
}

void Conversation::askToStep(const Operation& operation) {
    stepQuestion_ = ++questionsAsked_;
    Supervision::send(supervision_, Signal::Step, operation.describeNextStep(), stepQuestion_);
}

// With a fault the step is not taken, so the percentage stays and a retry asks about the same
// step. A failure of the step itself is always fatal here.
void Conversation::step(Operation& operation, std::optional<Outcome> fault) {
    if (!fault) {
        if (const SetupError error = operation.takeStep(); error != SetupError::None) {
            fault = Outcome{ProgressType::FatalError, static_cast<int>(error)};
        }
    }
    // isDone is read after the step: 25, 50 and 75 give Progress, 100 gives Complete.
    const Outcome outcome =
        fault.value_or(Outcome{operation.isDone() ? ProgressType::Complete : ProgressType::Progress});
    reportProgress(operation, outcome);
    if (outcome.progressType == ProgressType::Progress) {
        askToStep(operation);
    } else if (outcome.progressType != ProgressType::RecoverableError) {
        operation_.reset();
    }
}

// The presence of a code decides the status, not its value: a code of 0 still makes a "failure".
void Conversation::respond(const std::string& request, std::optional<int> errorCode) {
    const XMLParser message = newMessage(request + "Response");
    message.getRootNode()
        .child("MsgData")
        .add("status", errorCode ? "failure" : "success")
        .add("errorCode", errorCode.value_or(0));
    send(message.getXMLString());
}

void Conversation::reportProgress(const Operation& operation, const Outcome& outcome) {
    const XMLParser message = newMessage("qdtvbProgressCallback");
    const XMLNodePtr data = message.getRootNode().child("MsgData");
    data.add("progressType", static_cast<int>(outcome.progressType)).add("errorCode", outcome.errorCode);
    data.addChildToNode("genericProgressMessage").addCopyOf(XMLParser::fromString(outcome.details).getRootNode());
    operation.addProgress(data, outcome.errorCode);
    send(message.getXMLString());
}

/// The id tells the sandbox in the module's log that this very message has arrived.
XMLParser Conversation::newMessage(const std::string& name) const {
    XMLParser message = XMLParser::withRoot("QDSetupMsg");
    message.getRootNode().add("MsgName", name).add("MsgID", StringUtils::createGUIDString());
    message.getRootNode().addChildToNode("MsgData").add("sessionID", sessionId_);
    return message;
}

// The sandbox hears of the message before the module can, so it is announced by the time the
// module acts on it.
void Conversation::send(const std::string& text) {
    Supervision::send(supervision_, Signal::Sent, text);
    writePacket(toModule_, {kPacketType, kPacketTag, text});
}

}  // namespace sandbox
