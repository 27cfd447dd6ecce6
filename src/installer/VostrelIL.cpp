#include "installer/VostrelIL.h"

#include <algorithm>

#include "core/CommandLineProxy.h"
#include "host/HostMessage.h"
#include "util/FileUtils.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"VostrelIL_BL"};

constexpr const char* kPerformSessionJob = "PerformSessionJob";

/// The messages and jobs whose document or reply holds a password or a token.
constexpr std::string_view kSecretOperations[]{"setProxyCredentials",  "readGlobalKTRPref",
                                               "downloadCompleteFile", "downloadCompleteFileSync",
                                               "prepareNewDownload",   "checkConflictingProcesses"};

HostMessage layerMessage(const std::string& name, const WqdArgs* args, bool isAsync) {
    const std::string operation = args && name == kPerformSessionJob ? args->operation() : name;
    return {.message = name,
            .xmlData = args ? args->getXMLString() : std::string(),
            .isAsync = isAsync,
            .enableLog = std::ranges::count(kSecretOperations, operation) == 0};
}

const char* sessionTypeOf(SessionRequest::Kind kind) {
    switch (kind) {
        case SessionRequest::Kind::Update: return "UpdateSession";
        case SessionRequest::Kind::ConflictingProcess: return "ConflictingProcessSession";
        case SessionRequest::Kind::Install: break;
    }
    return "InstallSession";
}

}  // namespace

bool hasErrorResult(const XMLParser& reply) {
    const auto result = reply.stringValueForXQuery("//output/result");
    return result && *result != "success";
}

bool hasErrorResult(const std::string& reply) {
    return hasErrorResult(XMLParser::fromString(reply));
}

VostrelIL::VostrelIL() : LayerBase("Tarnwick_IL", kAppletVersion) {}

VostrelIL& VostrelIL::getInstance() {
    static VostrelIL instance;
    return instance;
}

bool VostrelIL::loadLayer() const {
    return loadApplet();
}

bool VostrelIL::startApplet() const {
    WqdArgs args;
    args.addIfSet("helperBridgeName", commandLine().getValue("helperBridgeName"))
        .addIfSet("vpkHelperPath", commandLine().getValue("helperPath"))
        .addIfSet("selfDelete", commandLine().getValue("selfDelete"));
    return !hasErrorResult(sendMessageSync("startApplet", args));
}

bool VostrelIL::closeLayer() const {
    sendMessageSync("closeApplet");
    return unloadApplet();
}

std::string VostrelIL::sendMessageSync(const std::string& messageName, const WqdArgs& args) const {
    return send(layerMessage(messageName, &args, false));
}

std::string VostrelIL::sendMessageSync(const std::string& messageName) const {
    return send(layerMessage(messageName, nullptr, false));
}

void VostrelIL::sendMessageAsync(const std::string& messageName, const WqdArgs& args) const {
    send(layerMessage(messageName, &args, true));
}

void VostrelIL::sendMessageAsync(const std::string& messageName) const {
    send(layerMessage(messageName, nullptr, true));
}

bool VostrelIL::createSession(SessionRequest& request) const {
    const std::string replyText = sendMessageSync(
        "createSession", WqdArgs().add("launchOrvaneHelper", false).add("sessionType", sessionTypeOf(request.kind)));
    const XMLParser reply = XMLParser::fromString(replyText);
    if (hasErrorResult(reply)) return false;

    const auto key = reply.stringValueForXQuery("/output/SessionKey");
    if (!key) {
        log.error("%s", replyText);
        return false;
    }
    request.sessionKey = *key;
    if (const auto folder = reply.stringValueForXQuery("//output/tempPath")) {
        request.tempPath = FileUtils::toNativePath(*folder);
    }
    return true;
}

void VostrelIL::performSessionJob(const WqdArgs& job) const {
    sendMessageAsync(kPerformSessionJob, job);
}

std::string VostrelIL::performSessionJobSync(const WqdArgs& job) const {
    return sendMessageSync(kPerformSessionJob, job);
}

void VostrelIL::closeSessionSync(const std::string& sessionKey) const {
    sendMessageSync("closeSessionSync", WqdArgs().add("SessionKey", sessionKey));
}

void VostrelIL::closeSessionAsync(const std::string& sessionKey) const {
    sendMessageAsync("closeSessionAsync", WqdArgs().add("SessionKey", sessionKey));
}

}  // namespace orvane::Pellworth
