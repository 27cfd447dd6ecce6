#include "host/clients/ElevationClient.h"

#include "host/ProcessMessageManager.h"

namespace orvane::Pellworth {
namespace {

/// Host extensions spell their flags with a capital.
const char* extensionFlag(bool value) {
    return value ? "True" : "False";
}

std::string withOptions(const XMLNodePtr& message, ElevationOptions options) {
    return message.add("shouldShowPrompt", extensionFlag(options.shouldShowPrompt))
        .add("ignoreSelfService", extensionFlag(options.ignoreSelfService))
        .getXMLStringOfNode();
}

}  // namespace

XMLParser ElevationClient::requestCreateProcess(std::string_view executable, const std::vector<std::string>& arguments,
                                                ElevationOptions options) const {
    const XMLNodePtr message = XMLParser::withRoot("message").getRootNode();
    const XMLNodePtr actionArgs =
        message.addChildToNode("action").add("actionType", "createProcess").addChildToNode("actionArgs");
    const XMLNodePtr cmdArgs = actionArgs.add("execPath", executable).addChildToNode("cmdArgs");
    for (const std::string& argument : arguments) cmdArgs.add("cmdArg", argument);
    actionArgs.add("waitForFinish", extensionFlag(false));
    return send("ElevatedTaskRequest", withOptions(message, options));
}

XMLParser ElevationClient::requestLaunchHelper(ElevationOptions options) const {
    return send("LaunchQuillmereHelper", withOptions(XMLParser::withRoot("message").getRootNode(), options));
}

bool ElevationClient::requestIsServiceRunning() const {
    return succeeded(send("isServiceRunning", ""));
}

XMLParser ElevationClient::send(std::string_view message, std::string_view body) const {
    return XMLParser::fromString(manager_.sendToApplet("ElevationManager_CoreExt", kAppletVersion, message, body));
}

}  // namespace orvane::Pellworth
