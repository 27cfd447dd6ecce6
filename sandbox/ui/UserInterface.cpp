/*
 * Acts as the user's applet towards the container: it keeps a View of what the module shows and
 * sends what a user would do. Messages for the applet come in through receive, which updates the
 * view under the mutex, runs the watcher and wakes waitUntil. Actions are built as XML and leave
 * through send, with the mutex released, so a message that comes back meanwhile can update the
 * view.
 */
#include "sandbox/ui/UserInterface.h"

namespace sandbox {
namespace {

constexpr const char* kAppletID = "Tarnwick_UI";
constexpr const char* kInstanceID = "1";

XMLParser userAction(const std::string& propertyID, const UserInterface::Arguments& arguments) {
    XMLParser change = XMLParser::withRoot("propertyChange");
    const XMLNodePtr data = change.getRootNode().add("propertyID", propertyID).addChildToNode("data");
    const XMLNodePtr list = data.addChildToNode("applet").addChildToNode("CommandLineArguments");
    for (const auto& [name, value] : arguments) list.add(name, value);
    return change;
}

}  // namespace

UserInterface::UserInterface(Container& container) : container_(container) {
    container.attach(*this);
}

std::optional<std::string> UserInterface::receive(const Message& message) {
    // A message for another target is left to others and does not touch the view.
    if (message.targetType != "Applet" || message.targetID != kAppletID) return std::nullopt;
    const std::scoped_lock lock(mutex_);
    view_.apply(message);
    // The watcher runs with the mutex held, so it should be brief and keep away from methods that
    // take it, such as view.
    if (watcher_) watcher_(view_);
    changed_.notify_all();
    return "Success";
}

void UserInterface::open() {
    const XMLParser init = XMLParser::withRoot("data");
    init.getRootNode().add("uiInstanceID", kInstanceID);
    send("Init", init.getXMLString());
    send("InitComplete", {});
}

void UserInterface::close() {
    {
        // Emptied before the message goes out, so that nothing that arrives in reply is wiped.
        const std::scoped_lock lock(mutex_);
        view_ = {};
    }
    send("OnUIQuit", kInstanceID);
}

void UserInterface::act(const std::string& propertyID, const Arguments& arguments) {
    send("UserAction", userAction(propertyID, arguments).getXMLString());
}

void UserInterface::click(const std::string& contextOrCode, const std::string& componentMode) {
    // A copy, because the row found below points into it and is used without the mutex.
    const View seen = view();
    const Row* const row = seen.find(contextOrCode);
    act(componentMode == "Uninstall" ? "userActionManageApp" : "userActionProperty",
        {{"context", row != nullptr ? row->context : contextOrCode},
         {"event", "click"},
         {"componentMode", componentMode}});
}

void UserInterface::answer(const Popup& popup, const std::string& button, const Ticks& ticks) {
    const XMLParser action = userAction("userActionAppsPopup", {{"context", popup.context}, {"buttonClicked", button}});
    if (const XMLNodePtr offered = XMLParser::fromString(popup.xml).getRootNode().child("optionsArr")) {
        const XMLNodePtr options =
            action.getNodeForXQuery("//CommandLineArguments").addChildToNode("optionsArr").addChildToNode("data");
        // All options are sent back, ticked or not. One that `ticks` does not name keeps its
        // attributes as offered.
        for (const XMLNodePtr& option : offered.children("option")) options.addCopyOf(option);
        for (const auto& [position, ticked] : ticks) {
            // The position is matched with the "index" attribute, not with the order of the
            // options.
            options.childWithAttribute("option", "index", std::to_string(position))
                .addAttributeToNode("checked", ticked ? "1" : "0");
        }
    }
    if (popup.isClosedBy(button)) {
        const std::scoped_lock lock(mutex_);
        // Removed before the answer is sent, so a popup that the module opens in reply under the
        // same context is not erased.
        std::erase_if(view_.popups, [&](const Popup& open) { return open.context == popup.context; });
    }
    send("UserAction", action.getXMLString());
}

void UserInterface::watch(std::function<void(const View&)> watcher) {
    // Waits for a watcher that is running, so the old one is no longer called once this returns.
    const std::scoped_lock lock(mutex_);
    watcher_ = std::move(watcher);
}

View UserInterface::view() const {
    const std::scoped_lock lock(mutex_);
    return view_;
}

std::optional<View> UserInterface::waitUntil(const std::function<bool(const View&)>& condition) const {
    std::unique_lock lock(mutex_);
    // The condition is tested at once and again after each message, with the mutex held. The view
    // returned is therefore the very one that met it.
    if (!changed_.wait_for(lock, kPatience, [&] { return condition(view_); })) return std::nullopt;
    return view_;
}

void UserInterface::send(const std::string& name, const std::string& xml) {
    container_.send({.name = name, .xml = xml, .sourceID = kAppletID, .sourceInstanceID = kInstanceID});
}

}  // namespace sandbox
