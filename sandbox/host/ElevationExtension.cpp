#include "sandbox/host/ElevationExtension.h"

#include "sandbox/setup/SetupSupervisor.h"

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

std::vector<std::string> commandIn(const Message& request) {
    return request.document().stringValueListForXQuery("//actionArgs/execPath | //actionArgs/cmdArgs/cmdArg");
}

}  // namespace

std::optional<std::string> ElevationExtension::receive(const Message& message) {
    if (message.targetID != "ElevationManager_CoreExt") return std::nullopt;

    if (message.name == "isServiceRunning") return kSuccess;
    if (refused) return failure("AdminPrivilegeFailed");
    if (message.name == "LaunchQuillmereHelper") return kSuccess;
    if (message.name == "ElevatedTaskRequest")
        return setup_.start(commandIn(message)) ? kSuccess : failure("VPKCorrupt");
    return std::nullopt;
}

bool ElevationExtension::settle() {
    return setup_.settle();
}

}  // namespace sandbox
