#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XMLParser.h"

namespace sandbox {

using orvane::Pellworth::XMLNodeListPtr;
using orvane::Pellworth::XMLNodePtr;
using orvane::Pellworth::XMLParser;
using orvane::Pellworth::XPath;

/// A message between the container and the module, in either direction.
struct Message {
    std::string name;
    std::string xml;
    std::string targetType = "Applet";
    std::string targetID = "Tarnwick_BL";
    std::string targetVersion = "1.0";
    std::string targetInstanceID;
    std::string sourceID = "Q7Container_BL";
    std::string sourceVersion = "1.0";
    std::string sourceInstanceID = "1";
    std::string requestID;
    bool isAsync = false;
    bool enableLog = true;
    bool mainThread = false;
    bool isMsgExternal = false;

    XMLParser document() const { return XMLParser::fromString(xml); }
    /// The text of the query's first match in the payload.
    std::string text(XPath query) const { return document().text(query); }
};

/// Picks messages: `"canQuit"`, or `Match("UpdateUI").containing("KITE").with("//mode", "install")`.
class Match {
public:
    Match(const char* name) : Match(std::string(name)) {}  // NOLINT(google-explicit-constructor)
    Match(std::string name);                               // NOLINT(google-explicit-constructor)

    /// Every message.
    static Match any();
    /// A session job for the interface layer.
    static Match job(const std::string& operation);
    /// A product's deployment event as the container gets it; other applications get a copy.
    static Match deploymentEvent(const std::string& eventType, const std::string& productCode);

    /// The payload holds the text.
    [[nodiscard]] Match containing(const std::string& text) const;
    /// Some match of the query has this text.
    [[nodiscard]] Match with(XPath query, const std::string& text) const;
    [[nodiscard]] Match where(const std::string& description, std::function<bool(const Message&)> test) const;

    bool operator()(const Message& message) const;
    const std::string& description() const { return description_; }

private:
    Match() = default;

    std::vector<std::function<bool(const Message&)>> tests_;
    std::string description_;
};

}  // namespace sandbox
