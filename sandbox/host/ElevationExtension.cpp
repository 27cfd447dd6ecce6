#include "sandbox/host/ElevationExtension.h"

#include "util/ProcessUtils.h"

namespace sandbox {
namespace {

constexpr const char* kSuccess = "<output><result>success</result></output>";

std::string failure(const char* errorType) {
    return XMLParser::withRoot("output")
        .getRootNode()
        .add("result", "error")
        .add("errorType", errorType)
        .getXMLStringOfNode();
}

std::string createProcess(const XMLNodePtr& arguments) {
    const std::error_code error = orvane::Pellworth::ProcessUtils::createProcess(
        arguments.childText("execPath"), arguments.stringValueListForXQuery("cmdArgs/cmdArg"));
    return error ? failure("VPKCorrupt") : kSuccess;
}

}  // namespace

std::optional<std::string> ElevationExtension::receive(const Message& message) {
    if (message.targetID != "ElevationManager_CoreExt") return std::nullopt;

    if (message.name == "isServiceRunning") return kSuccess;
    if (refused) return failure("AdminPrivilegeFailed");
    if (message.name == "LaunchQuillmereHelper") return kSuccess;
    if (message.name == "ElevatedTaskRequest") {
        return createProcess(message.document().getNodeForXQuery("/message/action/actionArgs"));
    }
    return std::nullopt;
}

}  // namespace sandbox
