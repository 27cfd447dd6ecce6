#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/container/Message.h"

namespace sandbox {

/// One row of the product list.
struct Row {
    std::string context;  ///< "KITE_1.0"
    std::string code;     ///< Empty for a service and for a drop-down of previous versions.
    std::string version;
    std::string name;
    std::string section;
    std::string mode;  ///< "install", "uptodate", "update", "progress", "error", ...
    std::string xml;   ///< The "object" element as it last arrived.

    /// The text of the first match below the "object" element.
    std::string text(XPath query) const { return XMLParser::fromString(xml).getRootNode().text(query); }
};

/// A dialog that waits for the user's answer.
struct Popup {
    std::string context;
    std::string style;
    std::string title;
    std::string xml;  ///< The "data" element.

    /// The link and the button for the advanced options leave it open.
    bool isClosedBy(const std::string& button) const;
    /// The text of the first match below the "data" element.
    std::string text(XPath query) const { return XMLParser::fromString(xml).getRootNode().text(query); }
};

/// What the user sees.
struct View {
    std::vector<Row> rows;
    std::vector<Popup> popups;
    /// The "object" of an error that stands in place of the list.
    std::optional<Row> globalError;
    /// The spinner of a load stands in place of the list, until the whole list comes.
    bool spinner = false;

    /// The row with this context, else the first with this product code, else null.
    const Row* find(const std::string& contextOrCode) const;
    /// Whether that row exists and is in this mode.
    bool shows(const std::string& contextOrCode, const std::string& mode) const;

    /// Takes in a message for the user interface.
    void apply(const Message& message);

private:
    void applyList(const XMLNodePtr& productsInfo);
};

}  // namespace sandbox
