#include "sandbox/container/Message.h"

#include <algorithm>

namespace sandbox {

Match::Match(std::string name) : description_(name) {
    tests_.emplace_back([name = std::move(name)](const Message& message) { return message.name == name; });
}

Match Match::any() {
    Match match;
    match.description_ = "any message";
    return match;
}

Match Match::job(const std::string& operation) {
    return Match("PerformSessionJob").with("/*/operation", operation);
}

Match Match::deploymentEvent(const std::string& eventType, const std::string& productCode) {
    return Match("any.zelm.app.ProductDeploymentEvent")
        .where("for the container", [](const Message& message) { return message.targetType != "CmdCtr"; })
        .with("/message/eventType", eventType)
        .with("/message/productCode", productCode);
}

Match Match::containing(const std::string& text) const {
    return where("containing " + text,
                 [text](const Message& message) { return message.xml.find(text) != std::string::npos; });
}

Match Match::with(XPath query, const std::string& text) const {
    return where(std::string("with ") + query.text() + " = " + text, [query, text](const Message& message) {
        return std::ranges::count(message.document().stringValueListForXQuery(query), text) > 0;
    });
}

Match Match::where(const std::string& description, std::function<bool(const Message&)> test) const {
    Match narrower = *this;
    narrower.description_ += " " + description;
    narrower.tests_.push_back(std::move(test));
    return narrower;
}

bool Match::operator()(const Message& message) const {
    return std::ranges::all_of(tests_, [&](const auto& test) { return test(message); });
}

}  // namespace sandbox
