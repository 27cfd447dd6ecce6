#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// One XML document, read from text or a file, or built as a tree. Without a document it reads as empty.
///
///     XMLParser args = XMLParser::withRoot("wqdargs");
///     args.getRootNode().add("SessionKey", key).add("operation", "startDownload");
///
///     const bool done = XMLParser::fromString(reply).text("/output/result") == "success";
///
/// Comments, DTDs and text that is only white space are dropped, and no entity is ever fetched.
class XMLParser {
public:
    XMLParser() = default;
    XMLParser(XMLParser&&) = default;
    XMLParser& operator=(XMLParser&&) = default;

    static XMLParser withRoot(std::string_view name, const XMLValue& value = {});
    /// The parsed text; no document when it is not well-formed.
    static XMLParser fromString(std::string_view xml);
    /// The parsed local file; no document when it is unreadable or not well-formed.
    static XMLParser fromFile(const std::string& path);

    /// Replace the document. When they fail, the old one stays.
    bool initWithXMLString(std::string_view xml);
    bool initWithXMLPath(const std::string& path);

    /// Whether there is a document.
    explicit operator bool() const { return static_cast<bool>(top_); }

    // Reading a parser that holds no document is logged, as a missing element is not: test the parser first when
    // the document is optional.

    XMLNodePtr getRootNode() const;

    // The queries of XMLNodePtr. A relative one starts above the root element.

    bool nodeExistsXQuery(XPath query) const { return top_.nodeExistsXQuery(query); }
    std::optional<std::string> stringValueForXQuery(XPath query) const;
    std::string text(XPath query) const;
    std::vector<std::string> stringValueListForXQuery(XPath query) const;
    XMLNodePtr getNodeForXQuery(XPath query) const;
    XMLNodeListPtr getNodeListForXQuery(XPath query) const;
    bool setValueForXQuery(XPath query, const XMLValue& value) const;

    /// The document as markup, without a prolog.
    std::string getXMLString() const;
    bool writeXMLToFile(const std::string& path) const;

private:
    XMLNodePtr top_;  ///< The document node, parent of the root element.
};

}  // namespace orvane::Pellworth
