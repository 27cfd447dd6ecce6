#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

struct MessageDataVo;

/// A "propertyChange" document, by which the user interface and the home panel report what the user did.
class UserAction {
public:
    using Argument = std::pair<std::string_view, std::string_view>;

    /// A text that does not parse reads as empty.
    explicit UserAction(const std::string& xml);
    UserAction(std::string_view propertyID, std::initializer_list<Argument> arguments);

    std::string propertyID() const { return change_.childText("propertyID"); }
    /// The element whose children are the arguments.
    XMLNodePtr arguments() const { return change_.child("data").child("applet").child("CommandLineArguments"); }
    /// Empty when the argument is absent.
    std::string argument(std::string_view name) const { return arguments().childText(name); }

    /// The key of a product or service, or the context of a pop-up.
    std::string context() const { return argument("context"); }
    bool isClick() const { return argument("event") == "click"; }
    bool isFromHomePanel() const;

    /// The action as the body of a notification.
    MessageDataVo toMessage(std::string_view messageName = {}) const;

private:
    XMLNodePtr change_;
};

}  // namespace orvane::Pellworth
