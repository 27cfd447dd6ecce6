#include "installer/WqdArgs.h"

namespace orvane::Pellworth {

WqdArgs::WqdArgs() : root_(XMLParser::withRoot("wqdargs").getRootNode()) {}

WqdArgs WqdArgs::job(std::string_view sessionKey, std::string_view operation) {
    return WqdArgs().add("SessionKey", sessionKey).add("operation", operation);
}

WqdArgs& WqdArgs::add(const char* name, const XMLValue& value) {
    root_.add(name, value);
    return *this;
}

WqdArgs& WqdArgs::addIfSet(const char* name, std::string_view value) {
    return value.empty() ? *this : add(name, value);
}

WqdArgs& WqdArgs::addList(const char* name, const char* entryName, const std::vector<std::string>& entries) {
    const XMLNodePtr list = root_.addChildToNode(name);
    for (const std::string& entry : entries) list.add(entryName, entry);
    return *this;
}

std::string WqdArgs::operation() const {
    return root_.childText("operation");
}

std::string WqdArgs::getXMLString() const {
    return root_.getXMLStringOfNode();
}

}  // namespace orvane::Pellworth
