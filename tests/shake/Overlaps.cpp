#include "tests/shake/Overlaps.h"

#include <set>

namespace sandbox {
namespace {

/// The messages to and from the set-up process are not in the container's transcript, but the module logs them.
constexpr std::string_view kSentToSetup = "Sending message to QD Setup : ";
constexpr std::string_view kReceivedFromSetup = "Message received from Setup: ";

class Installers {
public:
    void follow(const Entry& entry) {
        static const std::set<std::string> kStarts{"startInstallation", "resumeCurrentInstallation", "installUpdates"};
        static const std::set<std::string> kEnds{
            "abortCurrentInstallation", "resetNativeSession", "closeSessionAsync", "closeSessionSync", "InstallError",
            "UpdaterInstallError",      "cancelComplete"};
        if (entry.targetID != "Tarnwick_IL" && entry.sourceID != "Tarnwick_IL") return;
        const XMLParser document = entry.document();
        const std::string name = entry.name == "PerformSessionJob" ? document.text("//operation") : entry.name;
        const std::string key = document.text("//SessionKey");
        const std::string action = document.text("//userAction");
        const bool isLastProgress =
            name.ends_with("InstallProgress") && document.text("//isComplete | //installComplete") == "true";

        if (kStarts.contains(name) || action == "continue") start(ofLayer_, key, entry.index);
        if (kEnds.contains(name) || action == "cancel" || isLastProgress) ofLayer_.erase(key);
    }

    void follow(const LogLine& line) {
        if (line.text.starts_with(kSentToSetup)) {
            const XMLParser request = XMLParser::fromString(line.text.substr(kSentToSetup.size()));
            const std::string name = request.text("//MsgName");
            if (name.ends_with("Product") || request.text("//progressAction") == "QDTVB_DO_RETRY") {
                start(ofSetup_, request.text("//sessionID"), line.beforeEntry);
            }
            if (name == "qdtvbTerminateSession") ofSetup_.erase(request.text("//sessionID"));
        } else if (line.text.starts_with(kReceivedFromSetup)) {
            const XMLParser message = XMLParser::fromString(line.text.substr(kReceivedFromSetup.size()));
            if (message.nodeExistsXQuery("//progressType[. != 1] | //status[. = 'failure']")) {
                ofSetup_.erase(message.text("//sessionID"));
            }
        } else if (line.text.starts_with("Closing inPipe")) {
            // It does not say whose, so each has the benefit of the doubt.
            ofSetup_.clear();
        }
    }

    std::vector<std::string> overlaps;

private:
    void start(std::set<std::string>& atWork, const std::string& key, size_t index) {
        atWork.insert(key);
        if (ofLayer_.size() + ofSetup_.size() > 1) overlaps.push_back("at message " + std::to_string(index));
    }

    std::set<std::string> ofLayer_;
    std::set<std::string> ofSetup_;
};

}  // namespace

std::vector<std::string> findOverlappingInstallations(const Transcript& transcript) {
    Installers installers;
    const std::vector<LogLine> log = transcript.log();
    auto line = log.begin();
    for (const Entry& entry : transcript.all()) {
        for (; line != log.end() && line->beforeEntry <= entry.index; ++line) installers.follow(*line);
        installers.follow(entry);
    }
    return installers.overlaps;
}

}  // namespace sandbox
