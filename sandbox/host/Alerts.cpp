#include "sandbox/host/Alerts.h"

#include <array>

#include "sandbox/container/Container.h"

namespace sandbox {

std::optional<std::string> Alerts::receive(const Message& message) {
    if (message.name == "ShowAlert" || message.name == "ShowAlertWithList") return "true";
    if (message.name != "PropertyChange" || message.targetID != "LUP_UIX") return std::nullopt;
    relayClick(message.document().getRootNode());
    return "true";
}

void Alerts::press(const Message& alert, Button button) const {
    constexpr std::array kSuffixes{"", "Cancel", "Tertiary", "Link"};
    container_.send(alert.text("/*/onActionMessage") + kSuffixes.at(static_cast<size_t>(button)),
                    alert.text("/*/context"));
}

void Alerts::followMessageLink(const Message& dialog) const {
    container_.send(dialog.text("//message/onActionMessage"), dialog.text("//message/context"));
}

/// The module reports a button as the click of a control, and gets it back as that control's "UserAction".
void Alerts::relayClick(const XMLNodePtr& applet) const {
    const bool retriesLoad = applet.text("CommandLineArguments/componentID") == "4006";
    const XMLParser change = XMLParser::withRoot("propertyChange");
    change.getRootNode()
        .add("propertyID", retriesLoad ? "vostrelErrorGlobalUserAction" : "userActionProperty")
        .addChildToNode("data")
        .addCopyOf(applet);
    container_.post({"UserAction", change.getXMLString()});
}

}  // namespace sandbox
