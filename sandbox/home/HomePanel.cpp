#include "sandbox/home/HomePanel.h"

namespace sandbox {
namespace {

constexpr const char* kClientID = "JUVClient";

XMLNodePtr newData() {
    return XMLNodePtr::createNodeWithNameAndValue("data");
}

}  // namespace

HomePanel::HomePanel(Container& container) : container_(container) {
    container.attach(*this);
}

std::optional<std::string> HomePanel::receive(const Message& message) {
    if (message.targetID != kClientID) return std::nullopt;
    if (!message.document().nodeExistsXQuery("/response/status")) {
        container_.reportProblem("The home panel cannot read " + message.xml);
    }
    return "";
}

void HomePanel::perform(const std::string& command, const std::string& code, const std::string& version) const {
    send("performAppAction", newData().add("command", command).add("qorCode", code).add("version", version));
}

void HomePanel::changePreference(const std::string& type, const std::string& value) const {
    const XMLNodePtr data = newData();
    data.add("command", "updatePreference").addChildToNode("preferenceDetails").add("type", type).add("value", value);
    send("performAppAction", data);
}

void HomePanel::confirm(const Message& question, const std::string& button,
                        const std::map<std::string, bool>& ticks) const {
    const XMLNodePtr details = question.document().getNodeForXQuery("/response/status/confirmationDetails");
    const XMLNodePtr data = newData();
    data.add("confirmationID", details.childText("confirmationID"))
        .add("confirmationType", details.childText("confirmationType"))
        .add("confirmationValue", button);
    for (const XMLNodePtr& offered : details.children("confirmationCheckboxes")) {
        const XMLNodePtr checkBox = data.addCopyOf(offered);
        const auto tick = ticks.find(checkBox.childText("value"));
        if (tick != ticks.end()) checkBox.child("selected").setText(tick->second);
    }
    send("confirmAppAction", data);
}

void HomePanel::send(const std::string& name, const XMLNodePtr& data) const {
    container_.send({.name = name, .xml = data.getXMLStringOfNode(), .sourceID = kClientID});
}

}  // namespace sandbox
